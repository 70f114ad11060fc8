// Names built at run time must match the saved names exactly, or old saves are lost.
#include <gtest/gtest.h>

#include "shell/settings/SavedKeys.h"

namespace settings::keys {
namespace {

TEST(SavedKeys, RunTimeNames) {
  EXPECT_EQ(levelStarsKey(1), "LEVELSTARS1");
  EXPECT_EQ(levelStarsKey(160), "LEVELSTARS160");
  EXPECT_EQ(coinLevelKey(7), "ISGOTCOINLEVEL7");
  EXPECT_EQ(firstCoinGetKey(20), "FIRST20COINGET");
  EXPECT_EQ(firstCoinGetKey(160), "FIRST160COINGET");
  EXPECT_EQ(decorationKey(kBackgrounds, 0), "ZSMENU0100");
  EXPECT_EQ(decorationKey(kCardFaces, 0), "ZSMENU0200");
  EXPECT_EQ(decorationKey(kCardFaces, 13), "ZSMENU0213");
  EXPECT_EQ(tipShownKey(1), "ISFIRST1");
  EXPECT_EQ(tipShownKey(141), "ISFIRST141");
  EXPECT_EQ(firstYindaoKey(3), kFirstYindao3);
}

}  // namespace
}  // namespace settings::keys

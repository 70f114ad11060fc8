// Offset-coded counters.
#include <gtest/gtest.h>

#include <climits>

#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/OffsetCoding.h"
#include "shell/settings/SavedKeys.h"
#include "tests/shell/settings/StoreOnMemory.h"

namespace settings {
namespace {

struct NamedCode {
  const char* name;
  OffsetCode code;
};
const NamedCode kCodes[] = {{"HINTSS", kHintsCode},
                            {"LIANXUDAILY", kDailyStreakCode},
                            {"CHEATER", kCheaterCode},
                            {"decorations", kDecorationCode}};

TEST(OffsetCoding, CountsRoundTripAndTheSavedNumberIsNotTheCount) {
  for (const NamedCode& c : kCodes) {
    for (int count : {0, 1, 2, 4, 5, 13, 99, 1000, -1, -50}) {
      EXPECT_EQ(c.code.decode(c.code.encode(count)), count) << c.name << " " << count;
      EXPECT_NE(c.code.encode(count), count) << c.name << " " << count;
    }
  }
}

TEST(OffsetCoding, HintsUseTheMultipleToo) {
  EXPECT_GT(kHintsCode.multiple, 1);
  // One count moves the saved number by one multiple, so the offset cancels out of this
  // difference.
  EXPECT_EQ(kHintsCode.encode(7) - kHintsCode.encode(0), 7 * kHintsCode.multiple);
  EXPECT_EQ(kDailyStreakCode.multiple, 1);
  EXPECT_EQ(kCheaterCode.multiple, 1);
  EXPECT_EQ(kDecorationCode.multiple, 1);
}

TEST(OffsetCoding, AMissingEntryReadsZeroWhichDecodesNegative) {
  test::StoreOnMemory s;
  const int saved = getEncipheredInt(&s.store, keys::kHintss);
  EXPECT_EQ(saved, 0);
  // Decoding takes the offset off before it divides, so a saved 0 turns into minus the offset over
  // the multiple. A missing counter therefore reads as negative unless an encoded 0 was written
  // first.
  EXPECT_EQ(kHintsCode.decode(saved), -(kHintsCode.offset / kHintsCode.multiple));
  EXPECT_LT(kHintsCode.decode(saved), 0);
  EXPECT_EQ(kDecorationCode.decode(0), -kDecorationCode.offset);
}

TEST(OffsetCoding, DecodingTruncatesTowardZero) {
  // A saved number between two coded counts decodes to the count nearer zero.
  EXPECT_EQ(kHintsCode.decode(kHintsCode.encode(3) - 1), 2);
  EXPECT_EQ(kHintsCode.decode(kHintsCode.encode(3) + 1), 3);
  // With a multiple of 5, say, this is -14 / 5 = -2, where rounding down would give -3.
  EXPECT_EQ(kHintsCode.decode(kHintsCode.encode(-3) + 1), -2);
}

TEST(OffsetCoding, ExtremeValuesSaturateInsteadOfWrapping) {
  for (const NamedCode& c : kCodes) {
    EXPECT_EQ(c.code.encode(INT_MAX), INT_MAX) << c.name;
    // With a multiple of 1, INT_MIN plus the offset still fits an int. With a larger one the
    // product lies too far below for the offset to bring it back, so the sum is clamped. Clamping
    // the product first would wrongly give INT_MIN + offset.
    EXPECT_EQ(c.code.encode(INT_MIN), c.code.multiple == 1 ? INT_MIN + c.code.offset : INT_MIN)
        << c.name;
    EXPECT_LE(c.code.decode(INT_MIN), 0) << c.name;
    EXPECT_GT(c.code.decode(INT_MAX), 0) << c.name;
  }
}

}  // namespace
}  // namespace settings

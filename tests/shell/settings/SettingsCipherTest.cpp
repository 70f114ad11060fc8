// The transform on its own.
#include <gtest/gtest.h>

#include "shell/settings/SettingsCipher.h"
#include "shell/settings/SettingsKey.h"

namespace settings {
namespace {

TEST(SettingsCipher, TheBuildKeyHasThirteenPrintableCharacters) {
  const std::string_view key = settingsKey();
  ASSERT_EQ(key.size(), 13u);
  for (char c : key) EXPECT_TRUE(c > ' ' && c < 127) << int{c};
}

TEST(SettingsCipher, XorsEachByteAndKeepsAByteEqualToItsKeyByte) {
  // 'A' ^ 'A' is 0, so that byte stays 'A'; the others are XORed with A, B, A, B, ...
  EXPECT_EQ(transformText("AAB", "AB"), (std::string{'A', 'A' ^ 'B', 'B' ^ 'A'}));
  EXPECT_EQ(transformText("ABAB", "AB"), "ABAB");  // every byte equals its key byte
  EXPECT_EQ(transformText("", "AB"), "");
  EXPECT_EQ(transformText("text", ""), "text");
}

TEST(SettingsCipher, EveryPlainByteAtEveryKeyPositionIsNonZeroAndComesBack) {
  const std::string_view key = settingsKey();
  for (int b = 1; b <= 127; ++b) {
    const std::string plain(2 * key.size(), static_cast<char>(b));
    const std::string stored = transformText(plain, key);
    ASSERT_EQ(stored.size(), plain.size());
    EXPECT_EQ(stored.find('\0'), std::string::npos) << b;
    EXPECT_EQ(transformText(stored, key), plain) << b;
  }
}

TEST(SettingsCipher, PositionThirteenUsesKeyByteZeroAgain) {
  const std::string_view key = settingsKey();
  const std::string plain(15, '#');
  const std::string stored = transformText(plain, key);
  EXPECT_EQ(stored[13], static_cast<char>('#' ^ key[0]));
  EXPECT_EQ(stored[14], static_cast<char>('#' ^ key[1]));
  EXPECT_EQ(stored.substr(13), stored.substr(0, 2));
}

}  // namespace
}  // namespace settings

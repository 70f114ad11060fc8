// The file format on its own: what goes in comes out, and a clean file is never reported
// damaged.
#include <gtest/gtest.h>

#include "engine/store/SettingsFormat.h"

namespace qe {
namespace {

std::string allBytes(int from) {
  std::string s;
  for (int b = from; b <= 255; ++b) s.push_back(static_cast<char>(b));
  return s;
}

TEST(SettingsFormat, EveryByteValueSurvivesInKeysAndStrings) {
  SettingEntries entries;
  entries[allBytes(1)] = allBytes(1);
  entries[allBytes(0)] = allBytes(0);  // byte 0 costs nothing with length prefixes
  for (int b = 0; b <= 255; ++b) {
    const char c = static_cast<char>(b);
    entries[std::string{'k', c}] = std::string{c, c, 'v', c};
  }
  entries["int max"] = 2147483647;
  entries["int min"] = -2147483647 - 1;
  entries["yes"] = true;
  entries["no"] = false;
  entries[""] = std::string();

  const DecodedSettings decoded = decodeSettings(encodeSettings(entries));
  EXPECT_FALSE(decoded.damaged);
  EXPECT_EQ(decoded.entries, entries);
}

TEST(SettingsFormat, EmptyStoreIsASoundFile) {
  const DecodedSettings decoded = decodeSettings(encodeSettings({}));
  EXPECT_FALSE(decoded.damaged);
  EXPECT_TRUE(decoded.entries.empty());
}

TEST(SettingsFormat, EmptyOrForeignBytesAreDamagedAndYieldNothing) {
  for (const std::string& bytes : {std::string(), std::string("<xml>settings</xml>"),
                                  std::string(64, '\xEC')}) {
    const DecodedSettings decoded = decodeSettings(bytes);
    EXPECT_TRUE(decoded.damaged) << bytes;
    EXPECT_TRUE(decoded.entries.empty()) << bytes;
  }
}

TEST(SettingsFormat, BytesAfterTheEndRecordMarkTheFileDamaged) {
  SettingEntries entries{{"a", 1}};
  const DecodedSettings decoded = decodeSettings(encodeSettings(entries) + "x");
  EXPECT_TRUE(decoded.damaged);
  EXPECT_EQ(decoded.entries, entries);
}

}  // namespace
}  // namespace qe

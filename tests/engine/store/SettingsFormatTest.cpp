// The file format on its own: what goes in comes out, and a clean file is never reported
// damaged.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/store/Checksum.h"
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

// The encoder a store keeps writes what encodeSettings writes after every kind of change: an
// entry added before, between and after the others, changed, changed in type, dropped, back.
TEST(SettingsFormat, TheKeptEncoderWritesWhatAFreshEncodingWrites) {
  SettingsEncoder encoder;
  SettingEntries entries;
  const std::vector<std::function<void()>> steps = {
      [&] {},
      [&] { entries["m"] = 1; },
      [&] { entries["a"] = std::string("first"); },
      [&] { entries["z"] = true; },
      [&] { entries["k"] = 2; },
      [&] { entries["m"] = 3; },
      [&] { entries["a"] = std::string("other"); },
      [&] { entries["k"] = std::string("2"); },
      [&] { entries["z"] = false; },
      [&] { entries.erase("a"); },
      [&] { entries.erase("z"); },
      [&] { entries["a"] = 7; },
      [&] { entries.clear(); },
      [&] { entries[std::string("\0b", 2)] = std::string("\0", 1); },
  };
  for (std::size_t n = 0; n < steps.size(); ++n) {
    steps[n]();
    ASSERT_EQ(encoder.encode(entries), encodeSettings(entries)) << "after step " << n;
    ASSERT_EQ(encoder.encode(entries), encodeSettings(entries)) << "again after step " << n;
  }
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

// Written by an earlier build (with the checksum code it carried then): the same entries must
// still read back, and be written byte for byte the same, or every player's file is lost.
// The browser build sums records without zlib: both must agree, or a file moved between them
// would read as damaged.
TEST(SettingsFormat, ThePortableChecksumAgreesWithZlibs) {
  std::string every;
  for (int b = 0; b < 256; ++b) every.push_back(static_cast<char>(b));
  for (const std::string& bytes : {std::string(), std::string("123456789"), every,
                                   std::string(100000, '\xEC')}) {
    EXPECT_EQ(portableChecksum(bytes), settingsChecksum(bytes)) << bytes.size();
  }
  EXPECT_EQ(settingsChecksum("123456789"), 0xCBF43926u);  // the standard check value
}

TEST(SettingsFormat, AFileWrittenByAnEarlierBuildStillLoadsAndIsWrittenTheSame) {
  static const char kEarlier[] =
      "\x51\x53\x45\x54\x01\x00\x00\x00\xec\x5a\x10\x00\x00\x00\x53\x04"
      "\x00\x00\x00\x1b\x7f\x6b\x01\x03\x00\x00\x00\x76\x02\x7f\x70\xab"
      "\xef\x8f\xec\x5a\x0b\x00\x00\x00\x49\x02\x00\x00\x00\x49\x51\xfb"
      "\xff\xff\xff\x25\x58\x2a\xdc\xec\x5a\x19\x00\x00\x00\x53\x08\x00"
      "\x00\x00\x54\x4f\x4d\x4f\x52\x52\x4f\x57\x08\x00\x00\x00\x32\x30"
      "\x32\x36\x31\x32\x32\x36\x8d\xd8\xef\x4a\xec\x5a\x09\x00\x00\x00"
      "\x42\x03\x00\x00\x00\x56\x4f\x4c\x01\x14\xca\x61\x48\xec\x5a\x0b"
      "\x00\x00\x00\x49\x02\x00\x00\x00\x58\x59\x03\x00\x00\x00\x80\xda"
      "\xbc\x67\xec\x5a\x05\x00\x00\x00\x45\x05\x00\x00\x00\xea\x76\x53"
      "\x0b";
  const std::string earlier(kEarlier, sizeof kEarlier - 1);
  const SettingEntries entries{{"VOL", true},
                               {"XY", 3},
                               {"IQ", -5},
                               {std::string("\x1b\x7f" "k\x01", 4), std::string("v\x02\x7f", 3)},
                               {"TOMORROW", std::string("20261226")}};
  const DecodedSettings decoded = decodeSettings(earlier);
  EXPECT_FALSE(decoded.damaged);
  EXPECT_EQ(decoded.entries, entries);
  EXPECT_EQ(encodeSettings(entries), earlier);
}

// A record every 15 bytes, each claiming (with a well-formed payload) to run to the end of the
// file, or `claim` bytes when given, and none sound: every candidate is worth checking, and
// checking each one claiming the rest in full would cost the square of the size.
std::string craftedFile(std::size_t size, std::uint32_t claim = 0) {
  auto putU32 = [](std::string& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFFu));
  };
  std::string bytes = "QSET";
  putU32(bytes, kSettingsFormatVersion);
  while (bytes.size() + 15 <= size) {
    const auto length = claim ? claim : static_cast<std::uint32_t>(size - bytes.size() - 10);
    bytes += "\xec\x5a";
    putU32(bytes, length);
    bytes += 'S';
    putU32(bytes, 0);           // an empty key
    putU32(bytes, length - 9);  // a string filling the rest
  }
  bytes.resize(size, 'x');
  return bytes;
}

TEST(SettingsFormat, ReadingACraftedFileChecksEachByteOnlyAFewTimes) {
  struct Case {
    std::uint32_t claim;
    std::size_t timesTheSize;  // the most the checks may cost
  };
  // Claims to the end: sound checks at most once, long failed ones 4 times; claims of 60
  // bytes (short records, always checked) every 15 bytes: 4 times.
  for (const Case c : {Case{0, 5}, Case{60, 5}}) {
    for (const std::size_t size : {std::size_t{4096}, std::size_t{64} << 10, std::size_t{512} << 10}) {
      SCOPED_TRACE(testing::Message() << "claim " << c.claim << ", size " << size);
      const DecodedSettings decoded = decodeSettings(craftedFile(size, c.claim));
      EXPECT_TRUE(decoded.damaged);
      EXPECT_TRUE(decoded.entries.empty());
      EXPECT_GT(decoded.checkedBytes, size);  // candidates were checked in full...
      EXPECT_LE(decoded.checkedBytes, c.timesTheSize * size);  // ...but not every one
    }
  }
}

TEST(SettingsFormat, SoundRecordsAfterACraftedStretchAreStillFound) {
  const std::string sound = encodeSettings({{"CLEARLEVEL", 37}, {"VOL", true}});
  // The crafted stretch claims to run over the sound records, so its checks use up what
  // failed candidates may cost; the short sound records are still checked and kept.
  const std::string bytes = craftedFile(64 << 10) + sound.substr(8);
  const DecodedSettings decoded = decodeSettings(bytes);
  EXPECT_TRUE(decoded.damaged);
  EXPECT_EQ(decoded.entries, (SettingEntries{{"CLEARLEVEL", 37}, {"VOL", true}}));
  EXPECT_LE(decoded.checkedBytes, 5 * bytes.size());
}

}  // namespace
}  // namespace qe

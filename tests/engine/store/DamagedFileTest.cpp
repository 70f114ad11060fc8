// A damaged or truncated settings file: what can be read is kept, the rest reads as missing,
// and the damaged file is kept aside before the next flush replaces it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "engine/store/SettingsFormat.h"
#include "engine/store/SettingsStore.h"
#include "tests/engine/store/TempFolder.h"

namespace qe {
namespace {

using test::readFile;
using test::TempFolder;
using test::writeFile;

// Five entries, in the order the file holds them (by key), and where each record lies.
struct Layout {
  SettingEntries entries{{"a_bool", true},  {"b_int", -7},
                         {"c_text", std::string("hello")}, {"d_int", 42},
                         {"e_text", std::string("world!")}};
  std::vector<std::string> keys;
  // Offset of each record's first marker byte in bytes. keys, start and size share one index, the
  // same one DamageCase::lost uses.
  std::vector<std::size_t> start;
  std::vector<std::size_t> size;
  std::size_t endStart = 0;
  // Must stay declared after entries: members are initialised in declaration order, and this one
  // encodes them.
  std::string bytes = encodeSettings(entries);

  // Works out where each record lies from sizes alone: a file with one entry is longer than an
  // empty one by just that entry's record, as the header and the end record take the same room in
  // both. For b_int that is 2 + 4 + 1 + 4 + 5 + 4 + 4 = 24 bytes (marker, length, type, key
  // length, key, value, checksum). The a_bool record takes 22 bytes from offset 8, so b_int starts
  // at 30.
  Layout() {
    const std::size_t bare = encodeSettings({}).size();
    std::size_t at = 8;  // after the header
    for (const auto& [key, value] : entries) {
      keys.push_back(key);
      start.push_back(at);
      size.push_back(encodeSettings({{key, value}}).size() - bare);
      at += size.back();
    }
    endStart = at;
  }
};

struct DamageCase {
  const char* name;
  std::function<std::string(const Layout&)> damage;
  std::set<std::size_t> lost;  // indices of the entries that must read as missing
};

// Builds a damage that keeps only the bytes before the offset. The offset is a function of the
// layout, so the case table can name places before any Layout exists.
std::function<std::string(const Layout&)> cutAt(std::function<std::size_t(const Layout&)> at) {
  return [at](const Layout& l) { return l.bytes.substr(0, at(l)); };
}

// Builds a damage that inverts one byte at each given offset and leaves the length of the file as
// it was.
std::function<std::string(const Layout&)> flipAt(
    std::vector<std::function<std::size_t(const Layout&)>> ats) {
  return [ats](const Layout& l) {
    std::string b = l.bytes;
    // XOR with 0xFF changes all eight bits, so the byte differs whatever it held: the low length
    // byte of b_int goes from 14 to 241, which reaches past the end of the 154-byte file.
    for (const auto& at : ats) b[at(l)] = static_cast<char>(b[at(l)] ^ 0xFF);
    return b;
  };
}

const std::set<std::size_t> kAll{0, 1, 2, 3, 4};
const std::set<std::size_t> kNone{};

// Record offsets: marker +0, length +2, type +6, key length +7, key +11; checksum last 4.
const DamageCase kCases[] = {
    {"empty file", cutAt([](const Layout&) { return 0; }), kAll},
    {"cut inside the header", cutAt([](const Layout&) { return 3; }), kAll},
    {"header only", cutAt([](const Layout&) { return 8; }), kAll},
    {"cut in the first record",
     cutAt([](const Layout& l) { return l.start[0] + l.size[0] / 2; }), kAll},
    {"cut after two records", cutAt([](const Layout& l) { return l.start[2]; }), {2, 3, 4}},
    {"cut in the third record's length",
     cutAt([](const Layout& l) { return l.start[2] + 3; }), {2, 3, 4}},
    {"cut in the last record's checksum",
     cutAt([](const Layout& l) { return l.endStart - 2; }), {4}},
    {"end record missing", cutAt([](const Layout& l) { return l.endStart; }), kNone},
    {"last byte missing", cutAt([](const Layout& l) { return l.bytes.size() - 1; }), kNone},
    {"flipped magic", flipAt({[](const Layout&) { return 0; }}), kNone},
    {"flipped version", flipAt({[](const Layout&) { return 4; }}), kNone},
    {"flipped marker", flipAt({[](const Layout& l) { return l.start[1]; }}), {1}},
    {"flipped length, low byte", flipAt({[](const Layout& l) { return l.start[1] + 2; }}), {1}},
    {"flipped length, high byte", flipAt({[](const Layout& l) { return l.start[1] + 5; }}), {1}},
    {"flipped type", flipAt({[](const Layout& l) { return l.start[1] + 6; }}), {1}},
    {"flipped key", flipAt({[](const Layout& l) { return l.start[1] + 12; }}), {1}},
    {"flipped value", flipAt({[](const Layout& l) { return l.start[3] + l.size[3] - 5; }}), {3}},
    {"flipped checksum",
     flipAt({[](const Layout& l) { return l.start[3] + l.size[3] - 1; }}), {3}},
    {"flipped entry count", flipAt({[](const Layout& l) { return l.endStart + 7; }}), kNone},
    {"two records hit",
     flipAt({[](const Layout& l) { return l.start[0] + 8; },
             [](const Layout& l) { return l.start[4] + 12; }}), {0, 4}},
};

// Asks has() as well as the getter, so that whatever a getter returns for an absent key cannot
// pass for a stored value. The last line throws for a value that is neither bool, int nor string.
bool readsBack(const SettingsStore& store, const std::string& key, const SettingValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return store.has(key) && store.getBool(key) == *b;
  if (const int* i = std::get_if<int>(&value)) return store.has(key) && store.getInt(key) == *i;
  return store.has(key) && store.getString(key) == std::get<std::string>(value);
}

std::vector<std::filesystem::path> damagedCopiesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    // rfind with position 0 tries a match only at the start of the name, so this is a prefix test.
    if (e.path().filename().string().rfind("settings.damaged-", 0) == 0) found.push_back(e.path());
  }
  return found;
}

TEST(DamagedFile, ReadsWhatItCanAndKeepsTheDamagedFileAside) {
  const Layout layout;
  // The untouched bytes must read as sound, or the damage seen below would prove nothing about the
  // cases.
  ASSERT_FALSE(decodeSettings(layout.bytes).damaged);
  for (const DamageCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "settings";
    const std::string damaged = c.damage(layout);
    writeFile(file, damaged);

    SettingsStore store(file);
    const LoadReport& report = store.loadReport();
    EXPECT_TRUE(report.damaged);
    // With two records hit, 5 - 2 = 3 entries must come back. The has() checks below then show
    // that they are the right three.
    EXPECT_EQ(report.entriesRecovered, layout.keys.size() - c.lost.size());
    for (std::size_t k = 0; k < layout.keys.size(); ++k) {
      const std::string& key = layout.keys[k];
      if (c.lost.count(k)) {
        EXPECT_FALSE(store.has(key)) << key;
      } else {
        EXPECT_TRUE(readsBack(store, key, layout.entries.at(key))) << key;
      }
    }

    // Nothing has been flushed yet, so the copy must have been made while the store was being
    // constructed.
    const auto copies = damagedCopiesIn(folder.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].string(), report.damagedCopy);
    EXPECT_EQ(readFile(copies[0]), damaged);

    // No setting was changed, yet this flush must replace the damaged file with the recovered
    // entries.
    ASSERT_TRUE(store.flush());
    SettingsStore reread(file);
    EXPECT_FALSE(reread.loadReport().damaged);
    EXPECT_EQ(reread.loadReport().entriesRecovered, report.entriesRecovered);
    // Opening the repaired file must not add a second copy.
    EXPECT_EQ(damagedCopiesIn(folder.path()).size(), 1u);
  }
}

// Both stores only load, so each copy comes from a constructor. The two contents differ on
// purpose, since the same damage found again is not kept twice.
TEST(DamagedFile, AnEarlierDamagedCopyIsNeverOverwritten) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "settings";
  writeFile(file, "first damage");
  const SettingsStore first(file);
  writeFile(file, "second damage");
  const SettingsStore second(file);

  ASSERT_NE(first.loadReport().damagedCopy, "");
  ASSERT_NE(second.loadReport().damagedCopy, "");
  EXPECT_NE(first.loadReport().damagedCopy, second.loadReport().damagedCopy);
  EXPECT_EQ(readFile(first.loadReport().damagedCopy), "first damage");
  EXPECT_EQ(readFile(second.loadReport().damagedCopy), "second damage");
}

}  // namespace
}  // namespace qe

// The browser's settings medium: the desktop's settings bytes as base64 under one key, a
// damaged entry recovered as a damaged file is, and refused writes reported once while the
// game goes on.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/store/LocalStorageMedium.h"
#include "engine/store/SettingsFormat.h"
#include "engine/store/SettingsStore.h"

namespace qe {
namespace {

// localStorage as a map; it can refuse writes (quota, private mode) or reads (blocked).
class FakeStorage : public KeyValueStorage {
 public:
  std::map<std::string, std::string> values;
  // With this set, a write leaves the old value in place, so a test can check what a refused save
  // did not touch.
  bool refuseWrites = false;
  bool refuseReads = false;

  // The refusal is checked before the lookup, so blocked storage answers Failed even for a key
  // that does not exist. Missing is kept for storage that can be read but lacks the key.
  ReadResult get(const std::string& key) override {
    if (refuseReads) return {ReadStatus::Failed, {}};
    auto it = values.find(key);
    if (it == values.end()) return {ReadStatus::Missing, {}};
    return {ReadStatus::Ok, it->second};
  }
  bool set(const std::string& key, const std::string& value) override {
    if (refuseWrites) return false;
    values[key] = value;
    return true;
  }
  // Answers from the map even while reads are refused.
  bool has(const std::string& key) override { return values.count(key) != 0; }
};

constexpr char kKey[] = "qarnel.settings";
// Given as the clock, it makes the names of damaged copies predictable.
constexpr std::time_t kChristmas = 1798156800;  // 2026-12-25 00:00:00 UTC

// Byte values 0 to 255 in order, so the string holds a zero byte and bytes that are not valid
// text. The counter is an int because a char could not reach 256.
std::string allBytes() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  return bytes;
}

TEST(LocalStorageMediumTest, Base64RoundTripsEveryLengthAndByteAndRefusesWhatIsNotBase64) {
  const std::string bytes = allBytes();
  for (std::size_t n = 0; n <= 7; ++n) {
    // The slice ends at byte 249 whatever its length: n = 3 gives 247, 248, 249. Lengths 0 to 7
    // meet each remainder of a division by three, and so each form of padding, at least twice.
    const std::string part = bytes.substr(250 - n, n);
    const std::string text = LocalStorageMedium::encode(part);
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(LocalStorageMedium::decode(text), part) << "length " << n;
  }
  EXPECT_EQ(LocalStorageMedium::encode("Man"), "TWFu");
  EXPECT_EQ(LocalStorageMedium::encode("Ma"), "TWE=");
  EXPECT_EQ(LocalStorageMedium::decode(LocalStorageMedium::encode(bytes)), bytes);
  // In order: an incomplete group, data after padding, a lone character with only six bits,
  // padding before the last group, a space, and bytes outside the alphabet.
  for (const char* bad : {"TWF", "TW=u", "T===", "TWE=TWFu", "TW u", "TWF\xC3\xA9"}) {
    EXPECT_FALSE(LocalStorageMedium::decode(bad).has_value()) << bad;
  }
}

TEST(LocalStorageMediumTest, SettingsSurviveAStoreOnTheSameStorage) {
  // Declared outside the inner block so that it outlives the first store; the second store can
  // then get its entries only from here.
  FakeStorage storage;
  {
    SettingsStore store(std::make_unique<LocalStorageMedium>(storage, kKey));
    EXPECT_FALSE(store.loadReport().damaged);
    store.setInt("CLEARLEVEL", 12);
    store.setString("bytes", allBytes());
    ASSERT_TRUE(store.flush());
  }
  // What is stored is the desktop's settings format, as text.
  const auto stored = LocalStorageMedium::decode(storage.values.at(kKey));
  ASSERT_TRUE(stored.has_value());
  EXPECT_FALSE(decodeSettings(*stored).damaged);

  SettingsStore again(std::make_unique<LocalStorageMedium>(storage, kKey));
  EXPECT_EQ(again.getInt("CLEARLEVEL"), 12);
  EXPECT_EQ(again.getString("bytes"), allBytes());
  // A clean load and a flush add no key for a damaged copy.
  EXPECT_EQ(storage.values.size(), 1u);
}

TEST(LocalStorageMediumTest, ADamagedEntryIsKeptAsideAndWhatItHoldsIsRecovered) {
  FakeStorage storage;
  const std::string good = encodeSettings({{"a", 1}, {"b", 2}});
  struct Case {
    const char* name;
    std::string stored;
    std::string copy;  // where the damaged text is kept
  };
  // The second damage in the same second takes the next free name.
  const std::string first = "qarnel.settings.damaged-20261225-000000";
  // Both cases share one storage, so their order decides the names. The first is cut before
  // encoding and stays valid base64, so only the settings format can notice the damage; the second
  // already fails as base64.
  const std::vector<Case> cases = {
      {"cut short", LocalStorageMedium::encode(good.substr(0, good.size() - 3)), first},
      {"not base64", "edited by hand", first + "-2"},
  };
  for (const Case& c : cases) {
    storage.values[kKey] = c.stored;
    SettingsStore store(std::make_unique<LocalStorageMedium>(storage, kKey, nullptr,
                                                             [] { return kChristmas; }));
    EXPECT_TRUE(store.loadReport().damaged) << c.name;
    store.setInt("c", 3);
    ASSERT_TRUE(store.flush()) << c.name;
    // The damaged text is kept under its own key, byte for byte, before a flush replaces it.
    EXPECT_EQ(store.loadReport().damagedCopy, c.copy) << c.name;
    ASSERT_TRUE(storage.values.count(c.copy)) << c.name;
    // Text that is not base64 has no decoded bytes, so the text itself is what the copy must hold.
    // Either way the copy is stored encoded.
    const std::string raw = LocalStorageMedium::decode(c.stored).value_or(c.stored);
    EXPECT_EQ(LocalStorageMedium::decode(storage.values[c.copy]), raw) << c.name;
    EXPECT_EQ(store.getInt("c"), 3);
    SettingsStore again(std::make_unique<LocalStorageMedium>(storage, kKey));
    EXPECT_FALSE(again.loadReport().damaged) << c.name;
    EXPECT_EQ(again.getInt("c"), 3) << c.name;
  }
}

TEST(LocalStorageMediumTest, TheSameDamageIsKeptOnceAndOversizedSettingsAreMovedAsideUnread) {
  FakeStorage storage;
  LocalStorageMedium medium(storage, kKey, nullptr, [] { return kChristmas; });
  const std::string first = "qarnel.settings.damaged-20261225-000000";
  EXPECT_EQ(medium.keepDamagedCopy("broken"), first);
  EXPECT_EQ(medium.keepDamagedCopy("broken"), first);  // a restart that finds it again
  EXPECT_EQ(medium.keepDamagedCopy("other"), first + "-2");

  // Every 4 characters decode to 3 bytes, and the rounding up always passes the limit: a limit of
  // 10 would give 16 characters, or 12 bytes. The text is valid base64, so size is the only reason
  // to turn it down.
  const std::string huge((kMaxSettingsBytes / 3 + 1) * 4, 'A');
  storage.values[kKey] = huge;
  EXPECT_EQ(medium.readAll().status, ReadStatus::TooLarge);
  EXPECT_EQ(medium.moveAside(), first + "-3");
  // The oversized text moves as it stands, without being decoded and encoded again.
  EXPECT_EQ(storage.values[first + "-3"], huge);
  EXPECT_EQ(medium.readAll().status, ReadStatus::Missing);
  EXPECT_NE(medium.where().find(kKey), std::string::npos);
}

TEST(LocalStorageMediumTest, RefusedWritesAreReportedOnceAndTheSettingsStayInMemory) {
  FakeStorage storage;
  std::vector<std::string> reports;
  SettingsStore store(std::make_unique<LocalStorageMedium>(
      storage, kKey, [&reports](const std::string& m) { reports.push_back(m); }));
  // Refused only after the store has loaded, so the failures below come from saving.
  storage.refuseWrites = true;
  store.setInt("CLEARLEVEL", 5);
  EXPECT_FALSE(store.flush());
  store.setInt("CLEARLEVEL", 6);
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(reports, std::vector<std::string>{LocalStorageMedium::kRefusedMessage});
  EXPECT_EQ(store.getInt("CLEARLEVEL"), 6);

  // Once the browser takes writes again, the next flush saves everything.
  storage.refuseWrites = false;
  EXPECT_TRUE(store.flush());
  SettingsStore again(std::make_unique<LocalStorageMedium>(storage, kKey));
  EXPECT_EQ(again.getInt("CLEARLEVEL"), 6);
  EXPECT_EQ(reports.size(), 1u);
}

TEST(LocalStorageMediumTest, BlockedStorageReadsAsFailedAndIsNeverOverwrittenUnseen) {
  FakeStorage storage;
  storage.values[kKey] = LocalStorageMedium::encode(encodeSettings({{"CLEARLEVEL", 40}}));
  storage.refuseReads = true;
  SettingsStore store(std::make_unique<LocalStorageMedium>(storage, kKey));
  EXPECT_TRUE(store.loadReport().readFailed);
  store.setInt("CLEARLEVEL", 1);
  // Writes are still allowed here, so the false comes from the failed read. A flush that went
  // ahead would have replaced level 40 with 1.
  EXPECT_FALSE(store.flush());
  storage.refuseReads = false;
  const auto kept = LocalStorageMedium::decode(storage.values.at(kKey));
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(*kept, encodeSettings({{"CLEARLEVEL", 40}}));
}

}  // namespace
}  // namespace qe

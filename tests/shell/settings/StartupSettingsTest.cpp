// What a start writes: the running marker always, the first start's defaults once, in order,
// each flushed on its own.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/store/SettingsFormat.h"
#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/OffsetCoding.h"
#include "shell/settings/SavedKeys.h"
#include "shell/settings/SettingsCipher.h"
#include "shell/settings/SettingsKey.h"
#include "shell/settings/StartupSettings.h"
#include "tests/shell/settings/StoreOnMemory.h"

namespace settings {
namespace {

using Write = std::pair<std::string, std::string>;  // plain key name, plain value

// The entry each flush added or changed since `start`, deciphered, in the order of the flushes.
std::vector<Write> writesIn(const qe::MemoryMedium& medium, const std::string& start = {}) {
  std::vector<Write> found;
  // Seeding with `start` leaves entries that were already saved out of the list. Each flush is
  // then compared with the one before it, so a flush that rewrites an old value adds nothing here.
  qe::SettingEntries before = qe::decodeSettings(start).entries;
  for (std::size_t n = 0; n < medium.writes().size(); ++n) {
    const qe::SettingEntries after = qe::decodeSettings(medium.writes()[n]).entries;
    for (const auto& [key, value] : after) {
      auto old = before.find(key);
      if (old == before.end() || old->second != value) {
        // The transform that enciphers also deciphers: a second pass with the same key gives the
        // plain text back. std::get throws if an entry holds something other than a string, so a
        // value written unenciphered as a number fails the test.
        found.emplace_back(transformText(key, settingsKey()),
                           transformText(std::get<std::string>(value), settingsKey()));
      }
    }
    before = after;
  }
  return found;
}

TEST(StartupSettings, FirstStartWritesTheDefaultsInOrderEachFlushed) {
  test::StoreOnMemory s;
  writeStartupSettings(&s.store);
  // The four ZS entries hold zero as kDecorationCode encodes it, and HINTSS goes through its own
  // code, while IQ is written as the bare number.
  const std::string item0 = std::to_string(kDecorationCode.encode(0));
  const std::vector<Write> expected = {
      {"STOPPEDGAME", "5201413"},
      {"IQ", "0"},
      {"HINTSS", std::to_string(kHintsCode.encode(0))},
      {"FIRSTGAME", "1"},
      {"ZSMENU0100", item0},
      {"ZSMENU0200", item0},
      {"ZSNOWUSED", item0},
      {"ZSCARDUSED", item0},
  };
  EXPECT_EQ(writesIn(*s.medium), expected);
  // writesIn() cannot show a flush that changed nothing, so the number of flushes is checked too:
  // eight entries, eight flushes.
  EXPECT_EQ(s.medium->writes().size(), expected.size());
  EXPECT_EQ(kHintsCode.decode(getEncipheredInt(&s.store, keys::kHintss)), 0);
}

TEST(StartupSettings, LaterStartsOnlyMarkTheGameRunningAndKeepProgress) {
  test::StoreOnMemory s;
  writeStartupSettings(&s.store);
  setEncipheredInt(&s.store, keys::kHintss, kHintsCode.encode(12));
  setEncipheredInt(&s.store, keys::kIQ, 140);
  // The marker has to hold another value before the next start. Were it still 5201413, writing it
  // again would make no difference that writesIn() could see, and the list would be empty.
  setEncipheredInt(&s.store, keys::kStoppedGame, keys::kGameInBackground);

  const std::string saved = *s.medium->bytes();

  // A second store that begins with the saved bytes plays the next start; nothing else passes from
  // the first store to it.
  test::StoreOnMemory next(std::make_unique<qe::MemoryMedium>(saved));
  writeStartupSettings(&next.store);
  const std::vector<Write> expected = {{"STOPPEDGAME", "5201413"}};
  EXPECT_EQ(writesIn(*next.medium, saved), expected);
  EXPECT_EQ(kHintsCode.decode(getEncipheredInt(&next.store, keys::kHintss)), 12);
  EXPECT_EQ(getEncipheredInt(&next.store, keys::kIQ), 140);
}

TEST(StartupSettings, AFirstGameFlagOtherThanOneWritesTheDefaultsAgain) {
  test::StoreOnMemory s;
  // The flag is present but not 1, so its mere existence must not count as a finished first start.
  // The defaults then replace the IQ of 50 with 0 and set the flag to 1.
  setEncipheredInt(&s.store, keys::kFirstGame, 2);
  setEncipheredInt(&s.store, keys::kIQ, 50);
  writeStartupSettings(&s.store);
  EXPECT_EQ(getEncipheredInt(&s.store, keys::kFirstGame), 1);
  EXPECT_EQ(getEncipheredInt(&s.store, keys::kIQ), 0);
}

TEST(StartupSettings, ANullStoreIsHarmless) { writeStartupSettings(nullptr); }

}  // namespace
}  // namespace settings

// qarnel-tool settings reads a data folder as the game does and writes as the game does.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/OffsetCoding.h"
#include "shell/settings/SavedKeys.h"
#include "tests/engine/store/TempFolder.h"
#include "tools/qarnel-tool/Commands.h"

namespace {

namespace keys = settings::keys;

struct ToolRun {
  int code = -1;
  std::string out;
  std::string err;
};

ToolRun settingsCommand(std::vector<std::string> args) {
  // The views point into `args`, which was taken by value and so lives until the command has
  // returned.
  std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out;
  std::ostringstream err;
  ToolRun r;
  r.code = qtool::runSettings(qtool::Args(views.data(), views.size()), out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

class SettingsCommand : public ::testing::Test {
 protected:
  // The commands are given dir() while the tests open file() with the store, so both must keep
  // naming the same place.
  std::filesystem::path file() const { return folder.path() / "settings"; }
  std::string dir() const { return folder.path().string(); }
  qe::test::TempFolder folder;
};

TEST_F(SettingsCommand, ShowsEveryKeyAsTheGameReadsIt) {
  {
    // The braces end this store's life before the command opens the same file.
    qe::SettingsStore store(file());
    store.setBool(keys::kVol, true);
    store.setInt(keys::kClearLevel, 17);
    store.setInt(keys::levelStarsKey(12), 2);
    // The count goes through two layers, encode and then the enciphering, and the output below
    // shows both undone as a plain 42. IQ, on the next line, has the enciphering alone.
    settings::setEncipheredInt(&store, keys::kHintss, settings::kHintsCode.encode(42));
    settings::setEncipheredInt(&store, keys::kIQ, -5);
    settings::setEncipheredInt(&store, keys::decorationKey(keys::kBackgrounds, 3),
                               settings::kDecorationCode.encode(3));
    settings::setEncipheredText(&store, keys::kTomorrow, "20270101");
  }
  const ToolRun r = settingsCommand({dir()});
  ASSERT_EQ(r.code, 0) << r.err;
  // Keys are printed in alphabetical order, not in the order written: VOL was set first and comes
  // next to last. Values keep their types, so TOMORROW is quoted although it is all digits.
  EXPECT_EQ(r.out,
            "{\"CLEARLEVEL\":17,\"HINTSS\":42,\"IQ\":-5,\"LEVELSTARS12\":2,"
            "\"TOMORROW\":\"20270101\",\"VOL\":true,\"ZSMENU0103\":3}\n");
}

TEST_F(SettingsCommand, AFolderWithNothingSavedShowsNoKeys) {
  const ToolRun r = settingsCommand({dir()});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "{}\n");
}

TEST_F(SettingsCommand, SetWritesAsTheGameWritesAndReadsBack) {
  const ToolRun r = settingsCommand({dir(), "--set", "HINTSS=250", "--set", "CLEARLEVEL=160",
                                 "--set", "LEVELSTARS160=3", "--set", "ISFIRST141=true",
                                 "--set", "LIANXUDAILY=4", "--set", "BESTN=31", "--set",
                                 "TOMORROW=20261226", "--set", "FIRST40COINGET=99"});
  ASSERT_EQ(r.code, 0) << r.err;
  // A store opened after the command reads what reached the file, not what the command held in
  // memory.
  qe::SettingsStore store(file());
  EXPECT_EQ(settings::kHintsCode.decode(settings::getEncipheredInt(&store, keys::kHintss)), 250);
  EXPECT_EQ(store.getInt(keys::kClearLevel), 160);
  EXPECT_EQ(store.getInt(keys::levelStarsKey(160)), 3);
  EXPECT_TRUE(store.getBool(keys::tipShownKey(141)));
  EXPECT_EQ(settings::kDailyStreakCode.decode(
                settings::getEncipheredInt(&store, keys::kLianxuDaily)),
            4);
  EXPECT_EQ(settings::getEncipheredInt(&store, keys::kBestN), 31);
  EXPECT_EQ(settings::getEncipheredText(&store, keys::kTomorrow), "20261226");
  EXPECT_EQ(settings::getEncipheredInt(&store, keys::firstCoinGetKey(40)), 99);
  // Nothing is written in the clear under an enciphered name.
  EXPECT_FALSE(store.has(keys::kHintss));
  // What it prints is what is now saved.
  EXPECT_NE(r.out.find("\"HINTSS\":250"), std::string::npos);
}

TEST_F(SettingsCommand, RefusesWhatTheGameCannotHoldAndWritesNothing) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const std::string d = dir();
  // The refusals are of three kinds: names outside the set the game saves, such as LEVELSTARS161
  // or the zero-padded LEVELSTARS07; values out of range or with characters left over, such as
  // 12x; and command lines with a part missing, unknown or naming no existing folder.
  const std::vector<Case> cases = {
      {{d, "--set", "COINS=3"}, "saves no key \"COINS\""},
      {{d, "--set", "LEVELSTARS161=1"}, "saves no key \"LEVELSTARS161\""},
      {{d, "--set", "LEVELSTARS07=1"}, "saves no key"},
      {{d, "--set", "FIRST30COINGET=99"}, "saves no key"},
      {{d, "--set", "ISFIRST12=true"}, "saves no key"},
      {{d, "--set", "LEVELSTARS1=4"}, "holds 0 to 3, not \"4\""},
      {{d, "--set", "CLEARLEVEL=-1"}, "holds 0 to 160"},
      {{d, "--set", "VOL=yes"}, "holds true or false"},
      {{d, "--set", "IQ=12x"}, "not \"12x\""},
      {{d, "--set", "IQ=99999999999"}, "not \"99999999999\""},
      {{d, "--set", "HINTSS=999999999"}, "HINTSS holds"},
      {{d, "--set", "IQ"}, "KEY=VALUE"},
      {{d, "--set"}, "KEY=VALUE"},
      {{}, "data folder"},
      {{d, "--frobnicate"}, "unexpected"},
      {{(folder.path() / "missing").string()}, "no data folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const ToolRun r = settingsCommand(c.args);
    EXPECT_EQ(r.code, qtool::kExitUsage);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // One look after the loop covers all the cases together, since a file made by an earlier one
  // would still be there.
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(SettingsCommand, ADamagedFileIsShownAsFarAsItReadsAndLeftAsItIs) {
  {
    qe::SettingsStore store(file());
    store.setInt(keys::kClearLevel, 9);
    store.setInt(keys::kXY, 3);
    // The bytes are read back and cut below, so they must be on disk; a failed write would make
    // the rest meaningless.
    ASSERT_TRUE(store.flush());
  }
  std::string bytes = qe::test::readFile(file());
  // Taking off 3 bytes damages the end record alone. The two values before it stay whole, which is
  // why the command can still print both.
  bytes.resize(bytes.size() - 3);  // cut off in the middle of the end record
  qe::test::writeFile(file(), bytes);

  const ToolRun shown = settingsCommand({dir()});
  EXPECT_EQ(shown.code, qtool::kExitFailed);
  EXPECT_EQ(shown.out, "{\"CLEARLEVEL\":9,\"XY\":3}\n");
  EXPECT_NE(shown.err.find("is damaged"), std::string::npos);

  const ToolRun set = settingsCommand({dir(), "--set", "CLEARLEVEL=10"});
  EXPECT_EQ(set.code, qtool::kExitFailed);
  // Compared byte for byte, so a rewrite that kept the same values but mended the end would show
  // too.
  EXPECT_EQ(qe::test::readFile(file()), bytes);
  // No copy was put aside either: that is the game's to do when it next starts.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    ++files;
  }
  // The one entry is the settings file itself; a copy beside it would make two.
  EXPECT_EQ(files, 1);
}

}  // namespace

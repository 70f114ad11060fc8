// `qarnel --script` plays a session offscreen on the game's clock, as a player's fingers would,
// and `qarnel-tool settings` reads back what it saved.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/desktop/CommandFolder.h"

namespace {

class QarnelScript : public desktoptest::CommandFolder {
 protected:
  QarnelScript() : CommandFolder("qarnel-script-") {}
  static std::string read(const std::filesystem::path& file) { return fileBytes(file); }

  // Runs `program args` with no display and no sound device: exit code, output in out/err.
  int run(const std::string& program, const std::string& args) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy '" +
                                program + "' " + args + " >'" + (folder_ / "out.txt").string() +
                                "' 2>'" + (folder_ / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    out = read(folder_ / "out.txt");
    err = read(folder_ / "err.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  int play(const std::string& script, const std::string& args) {
    std::ofstream(folder_ / "play.txt") << script;
    return run(QARNEL_EXE, "--data-dir '" + folder_.string() + "' --script '" +
                               (folder_ / "play.txt").string() + "' " + args);
  }

  std::string out;
  std::string err;
};

TEST_F(QarnelScript, PlaysALevelToItsWinAndShowsWhatWasSaved) {
  const std::string before = (folder_ / "before.png").string();
  const std::string after = (folder_ / "after.png").string();
  ASSERT_EQ(play("wait 1\n"
                 "settings\n"
                 "shot " + before + "\n"
                 "swipe up\n"
                 "wait 0.5\n"
                 "swipe left\n"
                 "wait 3\n"
                 "shot " + after + "\n"
                 "settings\n",
                 "--level 3 --seed 1"),
            0)
      << err;
  // Level 3 is in play after a second, and over once its two swipes are made.
  const std::string playing = out.substr(0, out.find('\n'));
  EXPECT_NE(playing.find("\"ISSTART\":true"), std::string::npos) << out;
  const std::string won = out.substr(out.find('\n') + 1);
  EXPECT_NE(won.find("\"ISSTART\":false"), std::string::npos) << out;
  EXPECT_NE(won.find("\"XY\":3"), std::string::npos);
  const std::string beforePng = read(before);
  ASSERT_FALSE(beforePng.empty());
  EXPECT_NE(beforePng, read(after));  // the board has changed

  // The tool reads the same saved keys.
  ASSERT_EQ(run(QARNEL_TOOL_EXE, "settings '" + folder_.string() + "'"), 0) << err;
  EXPECT_EQ(out, won);
}

// A returning player's session from the title screen: the classic button, the first group,
// level 1 from its button, won, the next level; what it saved read back by the tool.
TEST_F(QarnelScript, ASessionFromTheTitleScreenThroughLevelSelectWinsAndGoesOn) {
  // The tips, the notice on facts and the daily bonus are behind this player.
  ASSERT_EQ(run(QARNEL_TOOL_EXE, "settings '" + folder_.string() +
                                     "' --set CHEATER=2 --set ISFIRST1=true --set ISFIRST16TIP=true"),
            0)
      << err;
  ASSERT_EQ(play("wait 1.5\n"
                 "tap 540 1060\n"  // classic: the group menu
                 "wait 1\n"
                 "tap 540 1160\n"  // easy: levels 1 to 40, page 1
                 "wait 1.5\n"
                 "tap 240 1350\n"  // level 1's button
                 "wait 3\n"
                 "swipe up\n"      // its one move
                 "wait 5\n"
                 "tap 540 960\n"   // the win panel: on to level 2
                 "wait 3\n"
                 "settings\n",
                 "--seed 2"),
            0)
      << err;
  const nlohmann::json saved = nlohmann::json::parse(out);
  EXPECT_EQ(saved["CLEARLEVEL"], 1);
  EXPECT_EQ(saved["LEVELSTARS1"], 3);
  EXPECT_EQ(saved["IQ"], 3);
  EXPECT_EQ(saved["HINTSS"], 1);     // the three-star coins: one unit, shown as 10
  EXPECT_EQ(saved["GAMEPLAY"], 2);   // level 1 started, level 2 continued to
  EXPECT_EQ(saved["ISSTART"], true);  // level 2's board in play
  ASSERT_EQ(run(QARNEL_TOOL_EXE, "settings '" + folder_.string() + "'"), 0) << err;
  EXPECT_EQ(nlohmann::json::parse(out), saved);
}

TEST_F(QarnelScript, ReplaysTheSameScreensEveryTime) {
  const std::string script = "wait 2.6\nshot " + (folder_ / "a.png").string() + "\n";
  ASSERT_EQ(play(script, "--level 91 --seed 5"), 0) << err;
  const std::string first = read(folder_ / "a.png");
  std::filesystem::remove_all(folder_ / "settings");
  ASSERT_EQ(play(script, "--level 91 --seed 5"), 0) << err;
  EXPECT_EQ(read(folder_ / "a.png"), first);
}

TEST_F(QarnelScript, ABadLineStopsTheRunBeforeItStarts) {
  EXPECT_EQ(play("wait 1\nswipe sideways\n", "--level 3"), 2);
  EXPECT_NE(err.find("line 2: no swipe \"sideways\""), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists(folder_ / "settings"));
}

TEST_F(QarnelScript, AnActionThatCannotBeDoneStopsTheRunWithItsLine) {
  EXPECT_EQ(play("wait 1\nhost video\nsettings\n", "--level 3"), 1);
  EXPECT_NE(err.find("line 2: no rewarded video is on screen"), std::string::npos) << err;
  EXPECT_EQ(out, "");  // nothing after the failed line ran
}

}  // namespace

namespace {

// Keys in a script press what the player's keys press: Escape opens the menu bar on the
// title screen, a tap on its sound icon turns the sound off, Ctrl+Q ends the game before the
// script does.
TEST_F(QarnelScript, KeysReachTheGameAsAPlayersKeysDo) {
  // A player the daily bonus is never offered to again, so the title screen takes the keys.
  ASSERT_EQ(run(QARNEL_TOOL_EXE, "settings '" + folder_.string() + "' --set CHEATER=2"), 0) << err;
  ASSERT_EQ(play("wait 1\n"
                 "key escape\n"
                 "wait 1.5\n"
                 "tap 360 123\n"
                 "wait 0.5\n"
                 "settings\n"
                 "key ctrl+q\n"
                 "wait 1\n"
                 "settings\n",
                 "--seed 1"),
            0)
      << err;
  EXPECT_NE(out.find("\"VOL\":true"), std::string::npos) << out;
  EXPECT_EQ(out.find('\n'), out.size() - 1) << "the game ran past Ctrl+Q:\n" << out;
}

}  // namespace

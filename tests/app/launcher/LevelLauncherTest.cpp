// `qarnel --level N [--hint 1|2|3]`: the option values and the level it opens.

#include <gtest/gtest.h>

#include "app/LevelLauncher.h"
#include "tests/board/startup/SceneRunner.h"

namespace {

// Checks how option text becomes a Request, then opens Requests on a scene whose clock the test
// moves by hand. The parse functions return an empty string and fill in one field, or return a
// message and leave the Request as it was. A Request is written as level, then hint mode, so {91,
// 3} is level 91 with hint 3.
TEST(LevelLauncherOptions, LevelsFromOneTo160AndHintModesOneToThree) {
  levellauncher::Request r;
  EXPECT_EQ(levellauncher::parseLevel("160", r), "");
  EXPECT_EQ(r.level, 160);
  EXPECT_EQ(levellauncher::parseHint("2", r), "");
  EXPECT_EQ(r.hintMode, 2);
  for (const char* bad : {"0", "161", "-3", "12a", "", " 7"}) {
    // Starts from valid values, so a refused parse that still wrote something would show.
    levellauncher::Request kept{5, 1};
    EXPECT_NE(levellauncher::parseLevel(bad, kept), "") << bad;
    EXPECT_EQ(kept.level, 5) << bad;
  }
  for (const char* bad : {"0", "4", "x", ""}) {
    levellauncher::Request kept{5, 1};
    EXPECT_NE(levellauncher::parseHint(bad, kept), "") << bad;
    EXPECT_EQ(kept.hintMode, 1) << bad;
  }
}

TEST(LevelLauncher, OpensTheLevelWaitingForItsStartUpElement) {
  scenetest::SceneRunner s(scenetest::guidesSeen);
  // Hint mode 0 means no hint was asked for.
  levellauncher::open(*s.scene, {91, 0});
  s.runner.advance(1.0);
  EXPECT_TRUE(s.isStart());
  EXPECT_EQ(s.scene->board.level, 91);
  EXPECT_EQ(s.scene->getChildByTag(99), nullptr);
  EXPECT_TRUE(s.scene->board.extraCard->getCardLayer()->isVisible());
  s.swipe(3);
  EXPECT_EQ(s.scene->board.step, 0);  // the Extra Card is still waiting
}

TEST(LevelLauncher, WithAHintItShowsTheArrowAndDoesTheStartUpActionAsABoughtHint) {
  scenetest::SceneRunner s(scenetest::guidesSeen);
  levellauncher::open(*s.scene, {91, 3});
  ASSERT_NE(s.scene->getChildByTag(99), nullptr);
  // Just short of 0.5 s, so the cell must still be empty.
  s.runner.advance(0.45);
  EXPECT_EQ(s.card(1, 1).getNumber(), 0);
  s.runner.advance(0.6);  // the Extra Card placed at 0.5 s, settled 0.5 s later
  EXPECT_EQ(s.card(1, 1).getNumber(), 3);
  // The same swipe that did nothing while the Extra Card was waiting now ends the level.
  s.swipe(3);
  EXPECT_FALSE(s.isStart());
}

TEST(LevelLauncher, ALevelOutsideTheTableOpensNothing) {
  scenetest::SceneRunner s;
  levellauncher::open(*s.scene, {0, 3});
  // No cards were dealt, and the valid hint mode did not bring up an arrow either.
  EXPECT_EQ(s.scene->board.cards[0][0], nullptr);
  EXPECT_EQ(s.scene->getChildByTag(99), nullptr);
}

}  // namespace

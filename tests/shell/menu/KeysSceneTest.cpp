// The desktop keys: each presses the button it stands for through that button's gates, the
// swipe keys play strokes held while the board moves, and the window keys.

#include <gtest/gtest.h>

#include "board/BoardState.h"
#include "economy/hint/HintPanel.h"
#include "engine/EventDispatcher.h"
#include "levels/ScreenValue.h"
#include "tests/shell/menu/TitleFixture.h"

namespace {

using qe::KeyCode;
using titletest::Title;

// Level 11 (solution 41313) started from its level-select button, its buttons awake.
struct InLevel : Title {
  InLevel() : Title({1080, 1920}, flowtest::player(20)) {
    runner.advance(1);
    scene->flow.screen = 1;
    scene->level(11);
  }
  void wake() { runner.advance(2.2); }
};

TEST(Keys, AButtonsKeyDoesNothingWhereTheButtonCannotBePressed) {
  Title s({1080, 1920}, flowtest::player(20));
  s.runner.advance(1);
  // On the title screen Undo, Restart and Hint wait below the screen.
  for (KeyCode k : {KeyCode::R, KeyCode::H, KeyCode::Backspace}) s.runner.pressKey(k);
  s.runner.pressKey(KeyCode::Z, true);
  EXPECT_EQ(s.scene->flow.restarts, 0);
  EXPECT_FALSE(s.scene->economy.hintPanel->isOpen());

  InLevel l;
  l.runner.advance(0.5);  // the level's buttons sleep for 2 s
  l.runner.pressKey(KeyCode::R);
  l.runner.pressKey(KeyCode::H);
  EXPECT_EQ(l.scene->flow.restarts, 0);
  EXPECT_FALSE(l.scene->economy.hintPanel->isOpen());
  l.wake();
  l.runner.pressKey(KeyCode::R);
  EXPECT_EQ(l.scene->flow.restarts, 1);
}

TEST(Keys, UndoRestartHintAndEscapeDoWhatTheirButtonsDo) {
  InLevel s;
  s.wake();
  s.runner.pressKey(KeyCode::Right);
  s.runner.advance(0.5);
  ASSERT_EQ(s.scene->board.step, 1);
  s.runner.pressKey(KeyCode::Backspace);
  s.runner.advance(0.5);
  EXPECT_EQ(s.scene->board.step, 0);
  s.runner.pressKey(KeyCode::D);
  s.runner.advance(0.5);
  s.runner.pressKey(KeyCode::Z, true);
  s.runner.advance(0.5);
  EXPECT_EQ(s.scene->board.step, 0);

  s.runner.pressKey(KeyCode::H);
  EXPECT_TRUE(s.scene->economy.hintPanel->isOpen());
  s.runner.advance(1);
  s.runner.pressKey(KeyCode::Escape);  // the open panel closes first
  EXPECT_FALSE(s.scene->economy.hintPanel->isOpen());
  EXPECT_EQ(s.scene->flow.screen, screenvalue::kInLevel);
  s.runner.advance(1);
  s.runner.pressKey(KeyCode::Escape);  // then Home
  EXPECT_EQ(s.scene->flow.screen, screenvalue::kTitle);
  s.runner.advance(2);
  s.runner.pressKey(KeyCode::Escape);  // then the menu
  EXPECT_TRUE(s.scene->mainMenu.busy);
  s.runner.advance(1);
  ASSERT_TRUE(s.scene->mainMenu.open);
  s.runner.pressKey(KeyCode::Escape);  // and it closes again
  EXPECT_TRUE(s.scene->mainMenu.closing);
}

TEST(Keys, SwipeKeysPressedWhileTheCardsMoveArePlayedAfterUpToFour) {
  InLevel s;
  s.wake();
  s.runner.pressKey(KeyCode::Right);
  ASSERT_TRUE(s.scene->board.moving);
  s.runner.pressKey(KeyCode::Up);  // the solution's second move, while the first still runs
  EXPECT_EQ(s.scene->board.step, 1);
  s.runner.advance(0.6);
  EXPECT_EQ(s.scene->board.step, 2);

  s.runner.pressKey(KeyCode::Left);
  ASSERT_TRUE(s.scene->board.moving);
  for (int i = 0; i < 6; ++i) s.runner.pressKey(KeyCode::A);
  EXPECT_EQ(s.scene->touch.heldSwipes.size(), TouchState::kMaxHeldSwipes);
  s.runner.advance(3);
  EXPECT_TRUE(s.scene->touch.heldSwipes.empty());
}

TEST(Keys, SwipeAndContinueKeysObeyTheTouchGates) {
  InLevel s;
  s.wake();
  qe::EventDispatcher& dispatcher = qe::Director::getInstance()->getEventDispatcher();
  dispatcher.pauseTouchInput();  // a guide holds the player's input
  s.runner.pressKey(KeyCode::Right);
  s.runner.pressKey(KeyCode::R);
  s.scene->flow.winOverlay = true;
  s.runner.pressKey(KeyCode::Enter);
  EXPECT_EQ(s.scene->board.step, 0);
  EXPECT_EQ(s.scene->flow.restarts, 0);
  EXPECT_EQ(s.scene->calls.callnextlevel, 0);
  dispatcher.resumeTouchInput();
  s.runner.pressKey(KeyCode::Space);  // continues as a tap on the win panel would
  EXPECT_EQ(s.scene->calls.callnextlevel, 1);
}

TEST(Keys, F11TogglesFullScreenAndCtrlQQuits) {
  Title s;
  s.runner.pressKey(KeyCode::Q);
  EXPECT_FALSE(s.runner.director().isEnding());
  s.runner.pressKey(KeyCode::F11);
  s.runner.pressKey(KeyCode::F11);
  EXPECT_EQ(s.runner.backend().fullScreenToggles(), 2);
  s.runner.pressKey(KeyCode::Q, true);
  EXPECT_TRUE(s.runner.director().isEnding());
}

}  // namespace

// Undo walks the board back a step at a time, countdowns and Rotation Channels included.

#include <gtest/gtest.h>

#include "app/SampleBoard.h"
#include "board/CardSprite.h"
#include "engine/MenuItem.h"
#include "tests/board/scene/GameFixture.h"

namespace boardtest {
namespace {

// Each test lays out a small board, swipes, calls undo and compares cards, backgrounds and
// `board.step` with the state before the swipe. Swipe directions are 1 up, 2 down, 3 left and 4
// right, and a card sits at (column, row) with row 0 at the bottom. The goal of 999 stays out of
// reach, so no move ends play and blocks the undo under test. Swipes settle for 0.5 s of virtual
// time before the next step.
class UndoTest : public GameTest {
 protected:
  void swipeAndSettle(int direction) {
    swipe(direction);
    runner.advance(0.5);
  }
};

TEST_F(UndoTest, UndoRestoresCombinedCardsColoursAndUsedFunctionCards) {
  rules::Board b(3, 3);
  b.card(1, 0).setNumber(3);
  b.card(0, 0).setRun(rules::kRunCube);
  b.card(0, 1).setNumber(2);
  b.card(0, 1).setColor(1);
  b.card(1, 1).setNumber(4);
  b.card(1, 1).setColor(1);
  layOut(b, 999);
  // The left swipe uses up two pairs at once: 3 enters the cube at the edge and gives 27, and 4 x
  // 2 gives 8. Undo must therefore rebuild a function card, two numbers and their colour from the
  // saved step.
  swipeAndSettle(3);
  ASSERT_EQ(scene->board.step, 1);
  EXPECT_EQ(card(0, 0).getNumber(), 27);
  EXPECT_EQ(card(0, 1).getNumber(), 8);
  scene->callundo();
  EXPECT_EQ(scene->board.step, 0);
  EXPECT_EQ(card(0, 0).getRun(), rules::kRunCube);
  EXPECT_EQ(card(0, 0).getCardLayer()->getTextureName(), "cardb9.png");
  EXPECT_EQ(card(1, 0).getNumber(), 3);
  EXPECT_EQ(card(0, 1).getColor(), 1);
  EXPECT_EQ(card(1, 1).getNumber(), 4);
  EXPECT_EQ(card(1, 1).getCardLayer()->getTextureName(), "cardb5.png");
}

TEST_F(UndoTest, UndoBringsBackTheCountdownAndTurnsTheChannelBack) {
  rules::Board b(3, 3);
  b.card(2, 2).setNumber(4);
  // With a count of 1, a single move is enough to free the card, so one undo has to restore the
  // count, the block and lock flags and the countdown image together.
  b.card(2, 2).setCount(1);
  b.card(0, 0).setNumber(1);
  b.card(1, 0).setNumber(2);
  b.background(1, 1).setBGfx(rules::kChannelVertical, 1);
  layOut(b, 999);
  swipeAndSettle(1);  // 1 and 2 slide up; the countdown reaches 0, the channel turns
  ASSERT_EQ(scene->board.step, 1);
  EXPECT_EQ(card(2, 2).getCount(), 0);
  EXPECT_FALSE(card(2, 2).getBlock());
  EXPECT_EQ(scene->backgroundAt(1, 1).getBGfx(), rules::kChannelHorizontal);
  EXPECT_FLOAT_EQ(scene->backgroundAt(1, 1).getCardLayer()->getRotation(), 90);

  scene->callundo();
  runner.advance(0.5);
  EXPECT_EQ(card(2, 2).getCount(), 1);
  EXPECT_TRUE(card(2, 2).getBlock());
  EXPECT_TRUE(card(2, 2).getLock());
  EXPECT_TRUE(card(2, 2).getCountdownImage()->isVisible());
  EXPECT_EQ(card(2, 2).getCountdownImage()->getTextureName(), "countdown1.png");
  EXPECT_EQ(scene->backgroundAt(1, 1).getBGfx(), rules::kChannelVertical);
  EXPECT_FLOAT_EQ(scene->backgroundAt(1, 1).getCardLayer()->getRotation(), 0);
  EXPECT_EQ(card(0, 0).getNumber(), 1);
}

TEST_F(UndoTest, UndoAtStepZeroOnlyShakesTheButton) {
  layOut(boardWithRow(0, 5, 0, 3), 999);
  qe::MenuItemImage& button = *scene->screens.undo;
  const float x = button.getPositionX();
  const double t0 = runner.now();
  // The count covers the whole run so far, so comparing it again at the end shows that the refused
  // undo played no sound at all.
  const auto sounds = runner.soundsSince(0).size();
  scene->callundo();
  EXPECT_EQ(scene->board.step, 0);
  EXPECT_FALSE(button.isEnabled());
  EXPECT_EQ(card(0, 0).getNumber(), 5);
  runner.runUntil(t0 + 0.1);
  EXPECT_FLOAT_EQ(button.getPositionX(), x - 30);
  runner.runUntil(t0 + 0.2);
  EXPECT_FLOAT_EQ(button.getPositionX(), x);
  EXPECT_TRUE(button.isEnabled());
  EXPECT_EQ(runner.soundsSince(0).size(), sounds);  // no "pop.mp3"
}

TEST_F(UndoTest, UndoPlaysPopAndNeedsABoardInPlay) {
  layOut(boardWithRow(0, 5, 0, 3), 999);
  swipeAndSettle(3);
  const double t0 = runner.now();
  scene->callundo();
  EXPECT_TRUE(runner.playedSince("pop.mp3", t0));
  swipeAndSettle(3);
  // Step 1 is there to be undone, so a step that stays at 1 shows the refusal comes from ISSTART
  // and not from being at the start.
  store->setBool("ISSTART", false);
  scene->callundo();
  EXPECT_EQ(scene->board.step, 1);
}

TEST_F(UndoTest, TheUndoButtonOnTheScreenUndoes) {
  sampleboard::open(*scene);
  swipeAndSettle(1);  // the 4 goes up into the -1 Function Card
  ASSERT_EQ(scene->board.step, 1);
  // The tap goes through the button on the screen rather than a direct `callundo()`, so this also
  // covers the button's wiring.
  runner.tapNode(*scene->screens.undo);
  EXPECT_EQ(scene->board.step, 0);
  EXPECT_EQ(card(1, 0).getNumber(), 4);
}

TEST_F(UndoTest, RepeatedUndoWalksBackToTheStart) {
  layOut(boardWithRow(0, 0, 2, 3), 999);
  swipeAndSettle(3);
  swipeAndSettle(3);
  swipeAndSettle(1);
  ASSERT_EQ(scene->board.step, 3);
  // Only three of the five calls have a step to take back; the last two arrive at step 0 and must
  // leave the board as it is.
  for (int i = 0; i < 5; ++i) scene->callundo();
  EXPECT_EQ(scene->board.step, 0);
  EXPECT_EQ(card(1, 0).getNumber(), 2);
  EXPECT_EQ(card(2, 0).getNumber(), 3);
  EXPECT_EQ(card(0, 0).getNumber(), 0);
}

TEST_F(UndoTest, PastTheTableUndoStopsAtTheOldestStepHeld) {
  // Two cards bounce up and down: every swipe moves. After 1000 moves slots 0 and 1 hold
  // steps 999 and 1000, so undo stops after 998 steps back, at step 2.
  rules::Board b(3, 3);
  b.card(0, 0).setNumber(1);
  layOut(b, 999);
  for (int i = 0; i < 1000; ++i) {
    // A refused swipe would leave the step behind `i`, so this proves that every swipe before it
    // was stored as a move.
    ASSERT_TRUE(scene->board.step == i);
    swipe(i % 2 == 0 ? 1 : 2);
    runner.advance(0.25);
  }
  ASSERT_EQ(scene->board.step, 1000);
  for (int i = 0; i < 1000; ++i) scene->callundo();
  EXPECT_EQ(scene->board.step, 2);
  // Step 2 is an up and a down after the start, so the card is in row 0 again.
  EXPECT_EQ(card(0, 0).getNumber(), 1);
}

}  // namespace
}  // namespace boardtest

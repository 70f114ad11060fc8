// The swipe dispatcher: which strokes reach the board, and what follows a move.

#include <gtest/gtest.h>

#include "board/CardSprite.h"
#include "engine/Director.h"
#include "tests/board/scene/GameFixture.h"

namespace {

// Sends strokes and swipes to the running scene and reads back the cards, the step count, the
// sounds and the counters in scene->calls. Directions are 1 up, 2 down, 3 left and 4 right, and a
// move takes a lone card one cell. A test lays out its board first, then sets any flags it needs,
// then swipes. Since a move shuts out the next swipe for a quarter of a second, tests let 0.3 s
// pass before a further move.
class SwipeDispatchTest : public boardtest::GameTest {
 protected:
  // A lone 4 in the middle moves whichever way it is swiped.
  void layOutMiddleCard(int level = 20) {
    rules::Board b(3, 3);
    b.card(1, 1).setNumber(4);
    // The goal of 999 is out of reach for a lone 4, so a move never ends the board by winning it.
    layOut(b, 999, level);
  }
  // A number of 0 marks an empty cell, so this tells something only after layOutMiddleCard has put
  // the 4 there.
  bool moved() const { return scene->cardAt(1, 1).getNumber() == 0; }
};

TEST_F(SwipeDispatchTest, StrokesShorterThanSixUnitsAreIgnored) {
  struct Case {
    float dx, dy;
    bool moves;
    int column, row;  // where the 4 lands
  };
  // One axis reaching 6 is enough, and the longer axis gives the direction: (7, 6) goes right. A
  // tie goes up or down, as (10, 10) does. (5, 5) is ignored although the stroke is about 7 long,
  // for neither axis reaches 6.
  const Case cases[] = {{5, 0, false, 1, 1},   {6, 0, true, 2, 1},    {-5, 0, false, 1, 1},
                        {-6, 0, true, 0, 1},   {0, 5, false, 1, 1},   {0, 6, true, 1, 2},
                        {0, -5, false, 1, 1},  {0, -6, true, 1, 0},   {10, 10, true, 1, 2},
                        {-10, 10, true, 1, 2}, {10, -10, true, 1, 0}, {7, 6, true, 2, 1},
                        {5, 5, false, 1, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.dx) + ", " + std::to_string(k.dy));
    layOutMiddleCard();
    stroke(k.dx, k.dy);
    EXPECT_EQ(moved(), k.moves);
    EXPECT_EQ(scene->cardAt(k.column, k.row).getNumber(), 4);
    EXPECT_EQ(scene->board.step, k.moves ? 1 : 0);
    // The stroke is recorded even when it is too short to move anything.
    EXPECT_EQ(scene->touch.lastDx, static_cast<int>(k.dx));
    EXPECT_EQ(scene->touch.lastDy, static_cast<int>(k.dy));
    // Without this pause the next case's stroke would come too soon after the move and be ignored.
    runner.advance(0.3);
  }
}

// A 432 x 768 window shows the 1080 x 1920 design at 0.4 pixels a unit: a stroke must pass
// 6 pixels as well as 6 units, so a nudge of the mouse moves nothing.
class ScaledDownSwipeTest : public boardtest::GameTest {
 protected:
  ScaledDownSwipeTest() : GameTest({432, 768}) {}
};

TEST_F(ScaledDownSwipeTest, StrokesShorterThanSixWindowPixelsAreIgnored) {
  ASSERT_FLOAT_EQ(qe::Director::getInstance()->getWindowPixelsPerDesignUnit(), 0.4f);
  struct Case {
    float dx, dy;  // design units; 2.5 to a pixel
    bool moves;
  };
  // At 0.4 pixels a unit, 7.5 units pass the first limit but make only 3 pixels. 14 units make 5.6
  // and still fail, while 15 make exactly 6 and move. In (13, 15) the second axis alone carries
  // the stroke.
  const Case cases[] = {{7.5f, 0, false},  {-7.5f, 0, false}, {0, 7.5f, false}, {0, -12.5f, false},
                        {14, 0, false},    {15, 0, true},     {-15, 0, true},   {0, 15, true},
                        {0, -15, true},    {14, 13, false},   {13, 15, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.dx) + ", " + std::to_string(k.dy));
    rules::Board b(3, 3);
    b.card(1, 1).setNumber(4);
    layOut(b, 999, 20);
    stroke(k.dx, k.dy);
    EXPECT_EQ(scene->cardAt(1, 1).getNumber() == 0, k.moves);
    EXPECT_EQ(scene->board.step, k.moves ? 1 : 0);
    runner.advance(0.3);
  }
}

TEST_F(SwipeDispatchTest, NothingMovesBeforeTheBoardIsInPlay) {
  layOutMiddleCard();
  // Cleared after the layout, which puts the board in play.
  store->setBool("ISSTART", false);
  swipe(3);
  EXPECT_FALSE(moved());
  EXPECT_EQ(scene->board.step, 0);
}

TEST_F(SwipeDispatchTest, NoBoardAtAllIgnoresSwipes) {
  store->setBool("ISSTART", true);  // left over from a stopped game
  swipe(3);
  EXPECT_EQ(scene->board.step, 0);
}

TEST_F(SwipeDispatchTest, GuidedPlayLetsOnlyTheTaughtSwipesThrough) {
  struct Case {
    int level, step, direction;
    bool allowed;
  };
  // Levels 1 and 3 open with up, 2 and 4 with down. At step 1 level 3 takes left and level 4
  // right. Every other pairing here is refused, among them level 1 at step 1 and level 5 at the
  // start.
  const Case cases[] = {{1, 0, 1, true},  {3, 0, 1, true},  {2, 0, 2, true},  {4, 0, 2, true},
                        {3, 1, 3, true},  {4, 1, 4, true},  {3, 0, 3, false}, {1, 0, 2, false},
                        {1, 1, 1, false}, {2, 0, 1, false}, {3, 1, 1, false}, {4, 0, 4, false},
                        {5, 0, 1, false}, {4, 1, 3, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.level) + "/" + std::to_string(k.step) + "/" +
                 std::to_string(k.direction));
    layOutMiddleCard(k.level);
    scene->flow.guidedPlay = true;
    // Set by hand after the layout, so the second taught swipe can be tried without playing the
    // first.
    scene->board.step = k.step;
    swipe(k.direction);
    EXPECT_EQ(moved(), k.allowed);
    runner.advance(0.3);
  }
}

TEST_F(SwipeDispatchTest, GuidedLevelThreeTakesUpThenLeft) {
  layOutMiddleCard(3);
  scene->flow.guidedPlay = true;
  // A refused swipe leaves the step at 0, so up is still the one awaited.
  swipe(3);
  EXPECT_EQ(scene->board.step, 0);
  swipe(1);
  EXPECT_EQ(scene->board.step, 1);
  runner.advance(0.3);
  // The pause is over, so it is the lesson that refuses a second up. The refusal starts no new
  // pause, and the left swipe below goes through at once.
  swipe(1);
  EXPECT_EQ(scene->board.step, 1);
  swipe(3);
  EXPECT_EQ(scene->board.step, 2);
}

TEST_F(SwipeDispatchTest, ASwipeAgainstTheHintTurnsItOffEvenWhileMoving) {
  layOutMiddleCard(3);  // stored solution "13": up first
  scene->hint.display = true;
  scene->hint.mode = 3;
  // With a move under way neither swipe can shift the card, yet the hint must still be compared
  // with the stroke. The comparison therefore has to come before the check for a running move.
  scene->board.moving = true;
  swipe(1);  // the hinted way: kept, though nothing moves
  EXPECT_TRUE(scene->hint.display);
  EXPECT_EQ(scene->board.step, 0);
  swipe(3);
  EXPECT_FALSE(scene->hint.display);
  EXPECT_EQ(scene->board.step, 0);
}

TEST_F(SwipeDispatchTest, ASwipeWithinAQuarterSecondOfAMoveIsIgnored) {
  rules::Board b(3, 3);
  b.card(2, 0).setNumber(1);
  layOut(b, 999, 20);
  const double t0 = runner.now();
  swipe(1);
  ASSERT_EQ(scene->board.step, 1);
  runner.runUntil(t0 + 0.15);
  swipe(2);  // lifted before 0.25 s have passed since the move
  EXPECT_EQ(scene->board.step, 1);
  EXPECT_EQ(scene->cardAt(2, 1).getNumber(), 1);
  // Brings the clock to at least 0.4 s after t0, well past the pause.
  runner.advance(0.25);
  swipe(2);
  EXPECT_EQ(scene->board.step, 2);
  EXPECT_EQ(scene->cardAt(2, 0).getNumber(), 1);
}

TEST_F(SwipeDispatchTest, PaperSoundsOnlyWhenSomethingMoved) {
  rules::Board b(3, 3);
  b.card(0, 0).setNumber(2);
  layOut(b, 999, 20);
  double t = runner.now();
  swipe(3);  // already on the left edge
  EXPECT_FALSE(runner.playedSince("paper2.mp3", t));
  EXPECT_EQ(scene->board.step, 0);
  swipe(1);
  // `t` still dates from before both swipes. The check above found no sound after the first one,
  // so what is heard here belongs to the second.
  EXPECT_TRUE(runner.playedSince("paper2.mp3", t));
  runner.advance(0.3);
  setMuted(true);
  // Taken anew, or the sound of the earlier move would be found again.
  t = runner.now();
  swipe(2);
  EXPECT_EQ(scene->board.step, 2);
  EXPECT_FALSE(runner.playedSince("paper2.mp3", t));
}

TEST_F(SwipeDispatchTest, ASwipeThatMovesNothingRunsNoWinCheck) {
  rules::Board b(3, 3);
  b.card(0, 0).setNumber(8);  // already the goal, alone, in the corner
  layOut(b, 8, 20);
  // Left and down both push the 8 against the edge. Only a move leads to the win check, so the
  // board stays in play although its goal is already met.
  swipe(3);
  swipe(2);
  EXPECT_TRUE(inPlay());
  EXPECT_EQ(scene->calls.addiq, 0);
  // Up takes the 8 to (0, 1); now the check runs, ends play and calls addiq once.
  swipe(1);
  EXPECT_FALSE(inPlay());
  EXPECT_EQ(scene->calls.addiq, 1);
}

TEST_F(SwipeDispatchTest, EveryMoveCountsDownTurnsChannelsAndSaves) {
  rules::Board b(3, 3);
  b.card(0, 0).setNumber(2);
  b.card(2, 2).setNumber(7);
  b.card(2, 2).setCount(3);
  b.background(1, 2).setBGfx(rules::kChannelHorizontal, 1);
  layOut(b, 999, 20);
  swipe(1);
  // The 7 is in the top row and stays put: its count and the channel beside it change because the
  // 2 moved elsewhere.
  EXPECT_EQ(scene->cardAt(2, 2).getCount(), 2);
  EXPECT_EQ(scene->backgroundAt(1, 2).getBGfx(), rules::kChannelVertical);
  runner.advance(0.3);
  swipe(1);  // the 2 moves on: undo brings back step 1, saved after the first move
  runner.advance(0.3);
  ASSERT_EQ(scene->board.step, 2);
  // The 2 went from row 0 to row 1 and then row 2, so one undo puts it back in row 1.
  scene->callundo();
  EXPECT_EQ(scene->cardAt(0, 1).getNumber(), 2);
  EXPECT_EQ(scene->cardAt(0, 2).getNumber(), 0);
}

TEST_F(SwipeDispatchTest, LevelSelectGesturesFollowTheScreen) {
  struct Case {
    int screen;
    bool overlay, closing;
    int direction;
    int closestage, callright, callleft;
  };
  // Up closes screens 1 and 4, right closes screen 5, left on screen 2 calls callright and right
  // on screen 3 calls callleft. An overlay stops them all. The closing guard stops closing and
  // callleft but lets callright through.
  const Case cases[] = {
      {1, false, false, 1, 1, 0, 0}, {4, false, false, 1, 1, 0, 0}, {1, true, false, 1, 0, 0, 0},
      {1, false, true, 1, 0, 0, 0},  {0, false, false, 1, 0, 0, 0}, {2, false, false, 3, 0, 1, 0},
      {2, false, true, 3, 0, 1, 0},  {2, true, false, 3, 0, 0, 0},  {3, false, false, 4, 0, 0, 1},
      {3, false, true, 4, 0, 0, 0},  {5, false, false, 4, 1, 0, 0}, {5, true, false, 4, 0, 0, 0},
      {5, false, false, 3, 0, 0, 0}, {99, false, false, 4, 0, 0, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.screen) + " dir " + std::to_string(k.direction));
    runner.advance(0.35);  // the previous case's sounds and the closing it started lie before `t`
    // The counters and all three flags are set afresh, so nothing carries over from the case
    // before.
    scene->calls = PendingCalls{};
    scene->flow.screen = k.screen;
    scene->flow.overlay = k.overlay;
    scene->flow.closingGuard = k.closing;
    const double t = runner.now();
    swipe(k.direction);
    EXPECT_EQ(scene->calls.closestage, k.closestage);
    EXPECT_EQ(scene->calls.callright, k.callright);
    EXPECT_EQ(scene->calls.callleft, k.callleft);
    // The sound goes with closing alone; turning to another screen must not play it.
    EXPECT_EQ(runner.playedSince("popout.mp3", t), k.closestage == 1);
  }
}

TEST_F(SwipeDispatchTest, AStrokeOnTheWinPanelContinuesAndStillSwipes) {
  layOutMiddleCard();
  scene->flow.winOverlay = true;
  // One stroke does two things: it asks for the next level and also moves the card under the
  // panel.
  swipe(3);
  EXPECT_EQ(scene->calls.callnextlevel, 1);
  EXPECT_TRUE(moved());
  scene->flow.winOverlay = false;
  // The counter is not reset, so a 1 below means that this tap, with the panel gone, added
  // nothing.
  runner.tap(scene->cellCentre(1, 1));
  EXPECT_EQ(scene->calls.callnextlevel, 1);
}

}  // namespace

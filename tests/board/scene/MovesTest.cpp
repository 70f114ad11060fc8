// Swipes on the scene: the cards end as the rules core decides and the animations run on time.

#include <gtest/gtest.h>

#include "app/SampleBoard.h"
#include "board/CardSprite.h"
#include "engine/Label.h"
#include "tests/board/scene/GameFixture.h"

namespace boardtest {
namespace {

using MovesTest = GameTest;

// Cards advance one cell per swipe. The first turns 5 . 3 into 5 3 . and the second combines the
// pair on the left edge as 5 x 3 = 15. The goal of 99 is out of reach, so no win interrupts the
// moves.
TEST_F(MovesTest, AWholeRowAdvancesThenCombinesOnTheEdge) {
  layOut(boardWithRow(0, 5, 0, 3), 99);
  EXPECT_TRUE(scene->moveLeft());
  EXPECT_EQ(card(0, 0).getNumber(), 5);
  EXPECT_EQ(card(1, 0).getNumber(), 3);
  EXPECT_EQ(card(2, 0).getNumber(), 0);
  // Longer than the 0.25 seconds for which a move keeps the board busy.
  runner.advance(0.3);
  EXPECT_TRUE(scene->moveLeft());
  EXPECT_EQ(card(0, 0).getNumber(), 15);
  EXPECT_EQ(card(0, 0).getLabel()->getString(), "15");
  EXPECT_EQ(card(1, 0).getCardLayer()->getTextureName(), "cardb1.png");
}

// A swipe to the right divides: the 2 moves onto the 4 on the edge, and 2 / 4 is shown reduced, as
// 1 over 2.
TEST_F(MovesTest, DivisionOnTheEdgeShowsAFraction) {
  layOut(boardWithRow(0, 0, 2, 4), 99);
  EXPECT_TRUE(scene->moveRight());
  const CardSprite& edge = card(2, 0);
  EXPECT_TRUE(edge.getFenshu());
  EXPECT_EQ(edge.getNumeratorLabel()->getString(), "1");
  EXPECT_EQ(edge.getDenominatorLabel()->getString(), "2");
  EXPECT_TRUE(edge.getFractionBar()->isVisible());
}

// The 2 already lies on the left edge and in the bottom row, and the Block Card above it does not
// slide down. Both swipes must return false and leave the board free for the next one.
TEST_F(MovesTest, ASwipeThatMovesNothingReportsIt) {
  rules::Board b(3, 3);
  b.card(0, 0).setNumber(2);
  b.card(0, 1).setBlock(true);
  layOut(b, 99);
  EXPECT_FALSE(scene->moveLeft());
  EXPECT_FALSE(scene->moveDown());
  EXPECT_FALSE(scene->board.moving);
}

TEST_F(MovesTest, TheSlideAndThePopRunOnTime) {
  rules::Board b(3, 3);
  b.card(1, 0).setNumber(3);
  b.card(0, 0).setRun(rules::kRunSquare);
  layOut(b, 99);
  // Read before the swipe, so every time below counts from its start.
  const double t0 = runner.now();
  ASSERT_TRUE(scene->moveLeft());
  EXPECT_TRUE(scene->board.moving);

  // Movers are indexed by the cell a card leaves, here (1, 0), and ghosts by the cell it enters,
  // here (0, 0).
  CardSprite& mover = *scene->board.movers[1][0];
  CardSprite& ghost = *scene->board.ghosts[0][0];
  qe::Sprite* destination = card(0, 0).getCardLayer();
  // The result, 3 x 3 = 9, is in the cell at once, but its sprite stays hidden until the slide
  // ends. Meanwhile the mover still shows the 3 and the ghost the card it is about to reach.
  EXPECT_EQ(card(0, 0).getNumber(), 9);
  EXPECT_FALSE(destination->isVisible());
  EXPECT_TRUE(mover.getCardLayer()->isVisible());
  EXPECT_EQ(mover.getLabel()->getString(), "3");
  EXPECT_EQ(ghost.getCardLayer()->getTextureName(), "cardb8.png");  // the square card before

  runner.runUntil(t0 + 0.2);
  EXPECT_TRUE(scene->board.moving);
  EXPECT_FALSE(destination->isVisible());
  // The slide ends between 0.2 and 0.25 seconds: the mover and ghost disappear and the real card
  // takes their place.
  runner.runUntil(t0 + 0.25);
  EXPECT_FALSE(scene->board.moving);
  EXPECT_TRUE(destination->isVisible());
  EXPECT_FALSE(mover.getCardLayer()->isVisible());
  EXPECT_FALSE(ghost.getCardLayer()->isVisible());
  EXPECT_FLOAT_EQ(mover.getCardLayer()->getPositionX(), scene->cellCentre(0, 0).x);
  // The pop then peaks at scale 1.2 after 0.1 seconds and is back to 1 after another 0.1.
  runner.runUntil(t0 + 0.35);
  EXPECT_NEAR(destination->getScale(), 1.2f, 1e-4);
  runner.runUntil(t0 + 0.45);
  EXPECT_FLOAT_EQ(destination->getScale(), 1);
  EXPECT_EQ(card(0, 0).getRun(), 0);
}

// The 3 and the Deletion Card both vanish from the cell at once. What shrinks on screen is a
// temporary child of the scene, so the child count rises by one and must return to its old value.
TEST_F(MovesTest, ADeletedCardShrinksAwayAndTrashSoundsAfterTheSwipe) {
  rules::Board b(3, 3);
  b.card(1, 0).setNumber(3);
  b.card(0, 0).setRun(rules::kRunDelete);
  layOut(b, 99);
  const std::size_t before = scene->getChildrenCount();
  const double t0 = runner.now();
  ASSERT_TRUE(scene->moveLeft());
  EXPECT_EQ(card(0, 0).getNumber(), 0);
  EXPECT_EQ(card(0, 0).getRun(), 0);
  EXPECT_EQ(scene->getChildrenCount(), before + 1);  // the copy of the deleted card
  // These two checks bracket the sound: silent at 0.28 seconds, played by 0.3.
  runner.runUntil(t0 + 0.28);
  EXPECT_FALSE(runner.playedSince("trash.mp3", t0));
  runner.runUntil(t0 + 0.3);
  EXPECT_TRUE(runner.playedSince("trash.mp3", t0));
  runner.runUntil(t0 + 0.5);
  EXPECT_EQ(scene->getChildrenCount(), before);
}

TEST_F(MovesTest, NoTrashSoundWhileMuted) {
  rules::Board b(3, 3);
  b.card(1, 0).setNumber(3);
  b.card(0, 0).setRun(rules::kRunDelete);
  layOut(b, 99);
  // Set after the layout and before the swipe; the wait of 0.5 seconds then passes the 0.3 by
  // which the sound plays when not muted.
  setMuted(true);
  const double t0 = runner.now();
  ASSERT_TRUE(scene->moveLeft());
  runner.advance(0.5);
  EXPECT_FALSE(runner.playedSince("trash.mp3", t0));
}

// One swipe plays two rows: in row 0 the 5 enters a tinter and takes colour 2, while in row 1 the
// 3 reaches a locked 2.
TEST_F(MovesTest, ColorCardsTintersAndLocksLookRightAfterAMove) {
  rules::Board b(3, 3);
  b.card(1, 0).setNumber(5);
  b.card(0, 0).setRun(rules::kRunTint2);
  b.card(0, 1).setNumber(2);
  b.card(0, 1).setLock(true);
  b.card(1, 1).setNumber(3);
  layOut(b, 99);
  ASSERT_TRUE(scene->moveLeft());
  EXPECT_EQ(card(0, 0).getColor(), 2);
  EXPECT_EQ(card(0, 0).getCardLayer()->getTextureName(), "cardb6.png");
  EXPECT_EQ(card(0, 1).getNumber(), 6);  // 3 x 2 unlocks the Locked Card
  EXPECT_FALSE(card(0, 1).getLock());
  EXPECT_FALSE(card(0, 1).getLockImage()->isVisible());
  EXPECT_EQ(card(0, 1).getCardLayer()->getTextureName(), "cardb2.png");
}

// sampleboard::open takes the place of layOut here. The checks look for textures and texts
// anywhere on screen, not in particular cells.
TEST_F(MovesTest, TheSampleBoardShowsEverySpecialElement) {
  sampleboard::open(*scene);
  runner.advance(0.3);
  // Block, Locked, +1, -1, Deletion, Color, Tinter, Countdown; Color Area, channel, gear.
  for (const char* name : {"cardb3.png", "locksprite.png", "cardb10.png", "cardb11.png",
                           "cardb12.png", "cardb5.png", "cardb25.png", "countdown2.png",
                           "cardb15.png", "bgfx1.png", "bggear.png"}) {
    EXPECT_TRUE(runner.isTextureVisible(name)) << name;
  }
  EXPECT_TRUE(runner.isTextVisible("13"));
  EXPECT_TRUE(runner.isTextVisible("Step : 0 / 7"));
}

}  // namespace
}  // namespace boardtest

// Undo: snapshots per step, Rotation Channels turned back, and the 999-slot table.
#include <gtest/gtest.h>

#include "board/rules/History.h"
#include "board/rules/Swipe.h"
#include "tests/board/rules/BoardText.h"

namespace rules {
namespace {

using test::backgroundsOf;
using test::boardFrom;
using test::cardsOf;
using Rows = std::vector<std::string>;

// Plays swipes as the dispatcher does: swipe, countdowns and channel turns, step + 1, save;
// and undoes as the undo button does.
class Played : public ::testing::Test {
 protected:
  void lay(const Rows& cards, const Rows& backgrounds = {}) {
    board = boardFrom(cards, backgrounds);
    step = 0;
    history.save(board, step);
  }
  bool play(int direction) {
    if (!playSwipe(board, direction)) return false;
    history.save(board, ++step);
    return true;
  }
  bool undo() {
    if (!history.undoFrom(board, step).undone()) return false;
    --step;
    return true;
  }
  Board board;
  History history;
  int step = 0;
};

TEST_F(Played, UndoRestoresBothCardsColoursAndAUsedFunctionCard) {
  lay({"Sq 3c1 .", "5L 2 .", ". . ."});
  const Board start = board;
  ASSERT_TRUE(play(kLeft));
  EXPECT_EQ(cardsOf(board), (Rows{"9c1 . .", "10 . .", ". . ."}));
  ASSERT_TRUE(undo());
  EXPECT_EQ(step, 0);
  EXPECT_EQ(cardsOf(board), cardsOf(start));
  EXPECT_TRUE(board.card(0, 1).getLock());
}

TEST_F(Played, UndoRestoresFractions) {
  lay({"2 6 ."});
  ASSERT_TRUE(play(kRight));
  ASSERT_TRUE(play(kRight));
  EXPECT_EQ(cardsOf(board), (Rows{". . 1/3"}));
  ASSERT_TRUE(undo());
  EXPECT_EQ(cardsOf(board), (Rows{". 2 6"}));
}

TEST_F(Played, UndoBringsBackTheCountdownAndTurnsChannelsBack) {
  lay({"1 . .", "4#1 . .", ". 5 ."}, {". . .", ". . .", ". RV ."});
  ASSERT_TRUE(play(kRight));  // the 1 slides; the countdown ends and the channel turns
  EXPECT_EQ(cardsOf(board), (Rows{". 1 .", "4 . .", ". 5 ."}));
  EXPECT_EQ(backgroundsOf(board)[2], ". RH .");
  EXPECT_FALSE(board.card(0, 1).getBlock());

  ASSERT_TRUE(undo());
  EXPECT_EQ(cardsOf(board), (Rows{"1 . .", "4#1 . .", ". 5 ."}));
  EXPECT_TRUE(board.card(0, 1).getBlock());
  EXPECT_TRUE(board.card(0, 1).getLock());
  EXPECT_EQ(backgroundsOf(board)[2], ". RV .");
}

TEST_F(Played, UndoAtStepZeroChangesNothing) {
  lay({"3 4"});
  const Board start = board;
  EXPECT_FALSE(history.canUndoFrom(step));
  EXPECT_FALSE(undo());
  EXPECT_EQ(board, start);
  ASSERT_TRUE(play(kRight));
  ASSERT_TRUE(undo());
  EXPECT_FALSE(undo());
  EXPECT_EQ(step, 0);
}

TEST_F(Played, AStartUpActionBecomesStepZero) {
  lay({". . 5"});
  board.card(0, 0).setNumber(2);  // say the Extra Card was dropped here
  history.save(board, step);
  ASSERT_TRUE(play(kLeft));
  ASSERT_TRUE(undo());
  EXPECT_EQ(cardsOf(board), (Rows{"2 . 5"}));
  EXPECT_FALSE(history.canUndoFrom(step));
}

// A card bouncing up and down in a 1 x 2 column can be moved forever.
TEST_F(Played, MoreThan998MovesKeepTheNewest999StepsUndoable) {
  lay({".", "7"});
  constexpr int kMoves = 1500;
  for (int i = 0; i < kMoves; ++i) ASSERT_TRUE(play(i % 2 == 0 ? kUp : kDown));
  EXPECT_EQ(step, kMoves);
  EXPECT_EQ(history.oldestStep(), kMoves - (kSnapshotSlots - 1));

  int undone = 0;
  while (undo()) {
    ++undone;
    // after an even number of moves the card is back at the bottom
    const bool bottom = step % 2 == 0;
    ASSERT_EQ(cardsOf(board), bottom ? (Rows{".", "7"}) : (Rows{"7", "."})) << step;
  }
  EXPECT_EQ(undone, kSnapshotSlots - 1);
  EXPECT_EQ(step, kMoves - (kSnapshotSlots - 1));

  // Playing on from there keeps the window: the steps below it stay gone.
  ASSERT_TRUE(play(kUp));
  ASSERT_TRUE(undo());
  EXPECT_FALSE(undo());
}

TEST(History, Step999ReusesTheSlotOfStep0) {
  Board board(1, 1);
  History history;
  board.card(0, 0).setNumber(1);
  history.save(board, 0);
  for (int step = 1; step <= 998; ++step) history.save(board, step);
  board.card(0, 0).setNumber(2);
  history.save(board, 999);  // slot 0 again: step 0 is gone
  board.card(0, 0).setNumber(5);
  history.save(board, 1000);
  EXPECT_FALSE(history.canUndoFrom(1));
  ASSERT_TRUE(history.undoFrom(board, 1000).undone());
  EXPECT_EQ(board.card(0, 0).getNumber(), 2);
}

TEST(History, OnlyStepsSavedSinceTheBoardWasLaidOutAreUndoable) {
  Board board(1, 1);
  History history;
  board.card(0, 0).setNumber(3);
  for (int step = 0; step <= 4; ++step) history.save(board, step);
  board.card(0, 0).setNumber(8);
  history.save(board, 0);  // another board laid out: the first one's steps are gone
  const Board laid = board;
  for (int step : {3, 4, 5}) {
    EXPECT_FALSE(history.canUndoFrom(step)) << step;
    EXPECT_FALSE(history.undoFrom(board, step).undone()) << step;
  }
  EXPECT_EQ(board, laid);
  board.card(0, 0).setNumber(9);
  history.save(board, 1);
  EXPECT_FALSE(history.canUndoFrom(3));  // step 2 was never saved on this board
  ASSERT_TRUE(history.undoFrom(board, 1).undone());
  EXPECT_EQ(board, laid);
}

TEST(UndoWindow, SlotsWrapAndTheWindowOnlyMovesForward) {
  EXPECT_EQ(snapshotSlot(0), 0);
  EXPECT_EQ(snapshotSlot(998), 998);
  EXPECT_EQ(snapshotSlot(999), 0);
  EXPECT_EQ(snapshotSlot(1500), 501);

  UndoWindow w;
  for (int step = 0; step <= 998; ++step) w.saved(step);
  EXPECT_EQ(w.oldest(), 0);
  EXPECT_TRUE(w.canUndoFrom(998));
  w.saved(999);  // slot 0 is overwritten: step 0 is gone
  EXPECT_EQ(w.oldest(), 1);
  EXPECT_FALSE(w.canRestore(0));
  EXPECT_FALSE(w.canUndoFrom(1));
  w.saved(500);  // after undos back to 499 and one more move
  EXPECT_EQ(w.oldest(), 1);
  w.reset();
  EXPECT_EQ(w.oldest(), 0);
}

}  // namespace
}  // namespace rules

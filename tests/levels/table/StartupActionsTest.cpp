/*
 * Tests the action a player makes before the first swipe: placing an Extra Card, choosing a
 * Selector number, moving a card or exchanging operators. A level is laid out on a board first,
 * then its stored action is performed, and the result is read back through the text formatters or
 * the card getters. The later tests call the single actions on small boards and check that refused
 * ones leave the board as it was. Board cells count rows from the bottom, but formatRow counts
 * from the top, so cell (0, 2) appears in formatted row 0.
 */
#include "levels/table/StartupActions.h"

#include <gtest/gtest.h>

#include "board/rules/Swipe.h"
#include "levels/table/BoardFormat.h"
#include "levels/table/LevelLayout.h"
#include "levels/table/LevelTable.h"

namespace levels {
namespace {

using Kind = StartupAction::Kind;

// The board is an own copy that a test may change freely; record points into the shared level
// table and is not owned.
struct Started {
  rules::Board board;
  const LevelRecord* record = nullptr;
};

// The layout has to come before the action, which depends on the cards already lying there. The
// check is EXPECT_TRUE because gtest's ASSERT macros cannot be used in a function that returns a
// value; after a failure the caller still receives the board.
Started started(int level) {
  Started s;
  s.record = findLevel(level);
  layOutLevel(*s.record, s.board);
  EXPECT_TRUE(performStoredStartupAction(*s.record, s.board)) << level;
  return s;
}

// Takes well-formed rows only, as the parse result is dereferenced unchecked. The board gets no
// areas or channels.
rules::Board boardFromRows(const char* rows) {
  rules::Board board;
  layOutCells(*parseRows(rows).value, BackgroundGrid{}, board);
  return board;
}

TEST(StoredStartupActions, MatchTheStartupElementOfEveryLevel) {
  for (const LevelRecord& record : allLevels()) {
    const StartupAction action = storedStartupAction(record.level);
    // The expected kind is derived from the record, so the stored actions are checked against the
    // level table and not against a second list.
    Kind expected = Kind::kNone;
    if (record.extraCard) expected = Kind::kExtraCard;
    if (record.selector) expected = Kind::kSelector;
    if (record.mode == StartupMode::kCardMove) expected = Kind::kCardMove;
    if (record.mode == StartupMode::kOperatorExchange) expected = Kind::kOperatorExchange;
    EXPECT_EQ(action.kind, expected) << "level " << record.level;
    // For a Selector the target is fixed by the level, so the stored action must name that same
    // cell.
    if (record.selector) {
      EXPECT_EQ(action.to.column, record.selector->column) << "level " << record.level;
      EXPECT_EQ(action.to.row, record.selector->row) << "level " << record.level;
    }
    // A fresh board for each level keeps one action from affecting the next. Matching the kind is
    // not enough: the action must also be possible on that layout.
    rules::Board board;
    layOutLevel(record, board);
    EXPECT_TRUE(performStartupAction(record, action, board)) << "level " << record.level;
  }
  EXPECT_EQ(storedStartupAction(0).kind, Kind::kNone);
  EXPECT_EQ(storedStartupAction(161).kind, Kind::kNone);
}

TEST(StoredStartupActions, SelectorThreeOnLevel141WinsWithALeftSwipe) {
  Started s = started(141);
  EXPECT_EQ(formatRow(s.board, 0), "9 3 .");
  // Left multiplies while the operators are in their usual order, so 9 x 3 = 27 wins with this one
  // swipe.
  ASSERT_TRUE(rules::playSwipe(s.board, rules::kLeft));
  EXPECT_TRUE(rules::isWon(s.board, 27));
}

TEST(StoredStartupActions, ExchangedOperatorsStayExchanged) {
  // The text holds one digit for each of the four operators, "1234" before an exchange. Here the
  // second and third have changed places.
  Started s = started(121);  // left and down exchange: left subtracts, down multiplies
  EXPECT_EQ(formatOperators(s.board), "1324");
  EXPECT_EQ(s.board.operatorOf(rules::kLeft), rules::kSubtract);
  EXPECT_EQ(s.board.operatorOf(rules::kDown), rules::kMultiply);
  EXPECT_EQ(formatOperators(started(157).board), "2134");
  EXPECT_EQ(formatOperators(started(123).board), "1243");
}

TEST(StoredStartupActions, ExtraCardsTakeTheirWholeRecord) {
  Started l99 = started(99);  // X=3#1 to (1, 1): a Countdown Card, blocked and locked
  const rules::Card& counting = l99.board.card(1, 1);
  EXPECT_EQ(counting.getNumber(), 3);
  EXPECT_EQ(counting.getCount(), 1);
  // The record for 3#1 has neither flag set; a running countdown brings both with it on the board.
  EXPECT_TRUE(counting.getBlock());
  EXPECT_TRUE(counting.getLock());

  Started l93 = started(93);  // X=B to (1, 1)
  EXPECT_TRUE(l93.board.card(1, 1).getBlock());
  EXPECT_EQ(formatRow(l93.board, 1), ". B .");

  Started l94 = started(94);  // X=Sq to (2, 0)
  EXPECT_EQ(l94.board.card(2, 0).getRun(), rules::kRunSquare);
}

TEST(StartupActions, ExtraCardGoesOnlyOnABlankCell) {
  rules::Board board = boardFromRows("5 . .|. . .|. . .");
  // The copy lets the test show that both refusals changed nothing, not just that they returned
  // false.
  const rules::Board before = board;
  const CardRecord two{2, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_FALSE(placeExtraCard(board, two, {0, 2}));  // a1 holds the 5
  EXPECT_FALSE(placeExtraCard(board, two, {3, 0}));  // outside the grid
  EXPECT_EQ(board, before);
  // A cell holding only a countdown is blank.
  board.card(1, 1).setCount(2);
  board.card(1, 1).setBlock(false);
  board.card(1, 1).setLock(false);
  EXPECT_TRUE(placeExtraCard(board, two, {1, 1}));
  // The text is a plain 2 and not 2#2, so the placed card replaced the leftover countdown instead
  // of inheriting it.
  EXPECT_EQ(formatRow(board, 1), ". 2 .");
}

// The steps build on one another: each move starts from the board the last one left. After the
// first move b1 is filled, which is why the next move onto it is refused.
TEST(StartupActions, CardMoveTakesAnyFilledCardToABlankCellOnly) {
  rules::Board board = boardFromRows("B . 4#2|5L . .|Sq . .");
  EXPECT_TRUE(moveBoardCard(board, {0, 2}, {1, 2}));  // a Block Card moves
  EXPECT_EQ(formatRow(board, 0), ". B 4#2");
  EXPECT_FALSE(moveBoardCard(board, {0, 1}, {1, 2}));  // onto a filled cell: refused
  EXPECT_FALSE(moveBoardCard(board, {1, 1}, {2, 1}));  // from an empty cell: nothing to move
  EXPECT_TRUE(moveBoardCard(board, {2, 2}, {2, 1}));  // a counting card keeps its countdown
  EXPECT_EQ(formatRows(board), (std::array<std::string, 3>{". B .", "5L . 4#2", "Sq . ."}));
  EXPECT_EQ(board.card(2, 2), rules::Card{});  // the pick-up cell is left with nothing
  EXPECT_TRUE(moveBoardCard(board, {0, 1}, {1, 1}));  // a Locked Card stays locked
  EXPECT_EQ(formatRow(board, 1), ". 5L 4#2");
}

TEST(StartupActions, SelectorAndOperatorArgumentsAreChecked) {
  // Selector choices are indexes from 0 to 8 and give the numbers 1 to 9, so 8 is the last valid
  // choice and puts a 9 on the board.
  rules::Board board;
  EXPECT_FALSE(chooseSelectorNumber(board, {1, 1}, 9));
  EXPECT_FALSE(chooseSelectorNumber(board, {1, 1}, -1));
  EXPECT_TRUE(chooseSelectorNumber(board, {1, 1}, 8));
  EXPECT_EQ(board.card(1, 1).getNumber(), 9);
  // Operators are numbered from 1 to 4 and the two must differ. Both refusals leave the order at
  // "1234"; exchanging 2 and 4 then gives "1432".
  EXPECT_FALSE(exchangeOperators(board, 0, 2));
  EXPECT_FALSE(exchangeOperators(board, 3, 3));
  EXPECT_EQ(formatOperators(board), "1234");
  EXPECT_TRUE(exchangeOperators(board, 2, 4));
  EXPECT_EQ(formatOperators(board), "1432");
}

TEST(StartupActions, AnActionThatDoesNotFitTheLevelChangesNothing) {
  const LevelRecord& l91 = *findLevel(91);  // an Extra Card level
  rules::Board board;
  layOutLevel(l91, board);
  const rules::Board before = board;
  EXPECT_FALSE(performStartupAction(l91, storedStartupAction(121), board));  // an exchange
  EXPECT_FALSE(performStartupAction(l91, storedStartupAction(141), board));  // a Selector
  EXPECT_EQ(board, before);
  const LevelRecord& l5 = *findLevel(5);  // no start-up element: nothing to do, nothing done
  rules::Board plain;
  layOutLevel(l5, plain);
  // True means that nothing stands in the way of play, not that the board changed.
  EXPECT_TRUE(performStoredStartupAction(l5, plain));
}

}  // namespace
}  // namespace levels

/*
 * Lays table levels out on a rules::Board and checks the cards, and checks that a board written as
 * text parses back to the same cards. boardOf() supplies single levels and fails the test if one
 * is refused. Two tests walk the whole table: one compares each fresh board with its record, the
 * other replays each stored solution and reads the board back after each swipe. Board rows count
 * from the bottom, text rows and cell names from the top, so board row 2 is text row 0 and the 1
 * in b1.
 */
#include "levels/table/LevelLayout.h"

#include <gtest/gtest.h>

#include "levels/table/BoardFormat.h"
#include "board/rules/Swipe.h"
#include "levels/table/LevelTable.h"
#include "levels/table/StartupActions.h"

namespace levels {
namespace {

rules::Board boardOf(int level) {
  rules::Board board;
  EXPECT_TRUE(layOutLevel(level, board));
  return board;
}

TEST(LevelLayout, LevelsOutsideTheTableBuildNothing) {
  rules::Board board;
  board.card(1, 1).setNumber(9);  // the caller's board is left exactly as it was
  const rules::Board before = board;
  EXPECT_FALSE(layOutLevel(0, board));
  EXPECT_FALSE(layOutLevel(161, board));
  EXPECT_EQ(board, before);
}

TEST(LevelLayout, LevelOneHoldsTwoOnesAndOtherwiseEmptyCards) {
  const rules::Board board = boardOf(1);
  EXPECT_EQ(board.columns(), 3);
  EXPECT_EQ(board.rows(), 3);
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      const bool isOne = column == 1 && row >= 1;  // b1 and b2
      rules::Card expected;
      if (isOne) expected.setNumber(1);
      EXPECT_EQ(board.card(column, row), expected) << column << "," << row;
      EXPECT_EQ(board.background(column, row), rules::Card{});
    }
  }
  EXPECT_EQ(formatOperators(board), "1234");
}

TEST(LevelLayout, EveryLevelReadsBackAsItsTableRows) {
  // Laying out and writing back gives the record's own notation, cell for cell.
  for (const LevelRecord& record : allLevels()) {
    rules::Board board;
    layOutLevel(record, board);
    for (int column = 0; column < kSide; ++column) {
      for (int row = 0; row < kSide; ++row) {
        CardRecord expected =
            record.cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
        if (expected.count != 0) expected.block = expected.lock = 1;  // the countdown sets both
        EXPECT_EQ(cardRecordOf(board.card(column, row)), expected)
            << "level " << record.level << " cell " << cellName({column, row});
      }
    }
  }
}

// What the tool prints must read back as the same board: every board on the way through every
// stored solution (level 151 ends on a Number Card -1, which is not the Function Card "-1").
TEST(LevelLayout, EveryBoardOfEverySolutionReadsBackAsItself) {
  for (const LevelRecord& record : allLevels()) {
    rules::Board board;
    layOutLevel(record, board);
    // The stored start-up action comes before the first swipe, because the solution is played from
    // the board it leaves. If it fails, the replay would mean nothing, so the test ends here.
    ASSERT_TRUE(performStoredStartupAction(record, board));
    // The loop runs one pass more than there are swipes: pass 0 tests the board before any swipe,
    // and pass i the board after swipe i. The swipes build on each other on one board.
    for (std::size_t i = 0; i <= record.solution.size(); ++i) {
      if (i > 0) rules::playSwipe(board, record.solution[i - 1] - '0');
      const auto rows = formatRows(board);
      const Parsed<CardGrid> back = parseRows({rows[0], rows[1], rows[2]});
      ASSERT_TRUE(back) << "level " << record.level << ": " << back.error;
      for (int column = 0; column < kSide; ++column) {
        for (int row = 0; row < kSide; ++row) {
          // A new card for each cell keeps values of the cell before from hiding a field that was
          // not read back.
          rules::Card again;
          applyCard((*back.value)[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)],
                    again);
          EXPECT_EQ(cardRecordOf(again), cardRecordOf(board.card(column, row)))
              << "level " << record.level << " after " << i << " swipes, cell "
              << cellName({column, row});
        }
      }
    }
  }
}

TEST(LevelLayout, CountdownsChannelsAndAreas) {
  const rules::Board l107 = boardOf(107);  // . 6#1 . in the middle, H(a3) H(c1)
  const rules::Card& counting = l107.card(1, 1);
  EXPECT_EQ(counting.getNumber(), 6);
  EXPECT_EQ(counting.getCount(), 1);
  EXPECT_TRUE(counting.getBlock());
  EXPECT_TRUE(counting.getLock());
  EXPECT_EQ(formatRow(l107, 1), ". 6#1 .");
  EXPECT_EQ(formatExtras(l107), "H(c1) H(a3)");

  const rules::Board l119 = boardOf(119);
  // Cell a2 is column 0, board row 1; the text check below expects it as RV(a2).
  EXPECT_EQ(l119.background(0, 1).getBGfx(), rules::kChannelVertical);
  EXPECT_TRUE(l119.background(0, 1).getBGgear());
  EXPECT_EQ(formatExtras(l119), "RV(a2) RH(b2) RV(c2)");

  const rules::Board l74 = boardOf(74);
  EXPECT_EQ(formatExtras(l74), "A1(b1) A1(a2) A1(b2) A1(c2) A1(b3)");
  EXPECT_EQ(l74.card(1, 2).getColor(), 1);

  const rules::Board l156 = boardOf(156);  // the Extra Card is not laid out
  EXPECT_EQ(formatRow(l156, 1), ". . .");
  const rules::Board l141 = boardOf(141);  // nor is the Selector Card
  EXPECT_EQ(formatRow(l141, 0), "9 . .");
  EXPECT_FALSE(l141.card(1, 2).isfilled());

  const rules::Board l160 = boardOf(160);
  EXPECT_EQ(formatRow(l160, 0), "1c2 . 1c3");
  EXPECT_EQ(formatRow(l160, 1), ". . 1c1");
  EXPECT_EQ(formatRow(l160, 2), "1c1 1c3 1c2");
}

TEST(LevelLayout, HandWrittenBoardsKeepFractionsAndNegatives) {
  Parsed<CardGrid> cells = parseRows("1/3 . -3/2|-7 . .|. 4Lc2 .");
  ASSERT_TRUE(cells) << cells.error;
  rules::Board board;
  layOutCells(*cells.value, BackgroundGrid{}, board);
  // The text starts with the top row, so 1/3 lands at column 0, row 2. A fraction has
  // kFractionMarker as its number and its value in fenzi and fenmu; in -3/2 the sign goes with
  // fenzi, giving -3 over 2.
  EXPECT_TRUE(board.card(0, 2).getFenshu());
  EXPECT_EQ(board.card(0, 2).getNumber(), rules::kFractionMarker);
  EXPECT_EQ(board.card(2, 2).getFenzi(), -3);
  EXPECT_EQ(board.card(2, 2).getFenmu(), 2);
  EXPECT_EQ(board.card(0, 1).getNumber(), -7);
  EXPECT_EQ(formatRows(board), (std::array<std::string, 3>{"1/3 . -3/2", "-7 . .", ". 4Lc2 ."}));
}

}  // namespace
}  // namespace levels

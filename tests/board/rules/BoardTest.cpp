// Grid sizes and operator slots.
#include <gtest/gtest.h>

#include <utility>

#include "board/rules/Board.h"

namespace rules {
namespace {

TEST(Board, SizesOutsideOneToFiveChangeNothing) {
  Board board(4, 2);
  EXPECT_EQ(board.columns(), 4);
  EXPECT_EQ(board.rows(), 2);
  // A marker in the far corner of the 4 x 2 grid: it must survive each refused reset and be gone
  // after the accepted one.
  board.card(3, 1).setNumber(8);
  for (const auto& [c, r] : {std::pair{0, 3}, {6, 3}, {3, 0}, {3, 6}, {-1, -1}}) {
    EXPECT_FALSE(board.reset(c, r));
    EXPECT_EQ(board.columns(), 4);
    EXPECT_EQ(board.card(3, 1).getNumber(), 8);
  }
  EXPECT_TRUE(board.reset(5, 1));
  EXPECT_EQ(board.columns(), 5);
  EXPECT_EQ(board.rows(), 1);
  EXPECT_EQ(board.card(3, 1).getNumber(), 0);  // a fresh grid
  EXPECT_TRUE(board.contains(4, 0));
  // With 5 columns and 1 row, (4, 0) is the last cell and row 1 is already outside.
  EXPECT_FALSE(board.contains(4, 1));
  EXPECT_FALSE(board.contains(-1, 0));

  // A constructor has no return value to refuse with, so a bad size gives a 3 x 3 board.
  const Board fallback(0, 9);
  EXPECT_EQ(fallback.columns(), 3);
  EXPECT_EQ(fallback.rows(), 3);
}

TEST(Board, OperatorSlotsSwapAndReset) {
  Board board;
  EXPECT_EQ(board.operatorOf(kUp), kAdd);
  EXPECT_EQ(board.operatorOf(kDown), kSubtract);
  EXPECT_EQ(board.operatorOf(kLeft), kMultiply);
  EXPECT_EQ(board.operatorOf(kRight), kDivide);
  board.swapOperators(kUp, kRight);
  EXPECT_EQ(board.operatorOf(kUp), kDivide);
  EXPECT_EQ(board.operatorOf(kRight), kAdd);
  board.swapOperators(kUp, 7);  // out of range: nothing changes
  // Direction 0 has no slot: writing to it is ignored and reading it gives 0.
  board.setOperator(0, kAdd);
  EXPECT_EQ(board.operatorOf(kUp), kDivide);
  EXPECT_EQ(board.operatorOf(0), 0);
  board.resetOperators();
  EXPECT_EQ(board.operators(), (std::array<int32_t, 4>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace rules

// The win rule: exactly one Number Card left, equal to the goal.
#include <gtest/gtest.h>

#include "board/rules/Swipe.h"
#include "tests/board/rules/BoardText.h"

namespace rules {
namespace {

using test::boardFrom;

// A board, the goal and whether that position counts as won.
struct WinCase {
  const char* name;
  std::vector<std::string> cards;
  int32_t goal;
  bool won;
};
void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }

class WinRule : public ::testing::TestWithParam<WinCase> {};
TEST_P(WinRule, CountsNumberCards) {
  const WinCase& c = GetParam();
  // The position is judged as laid out, without a swipe, so the rule does not depend on how the
  // board was reached.
  EXPECT_EQ(isWon(boardFrom(c.cards), c.goal), c.won);
}

// Locked, coloured and counting cards and fractions count as Number Cards; blocks and function
// cards do not. That is why "1/2 . 7" misses goal 7. A fraction reports the marker as its number,
// so comparing numbers alone would let 1/2 win against a goal of that value.
INSTANTIATE_TEST_SUITE_P(
    Win, WinRule,
    ::testing::Values(
        WinCase{"one card equal to the goal", {". . .", ". 24 .", ". . ."}, 24, true},
        WinCase{"one card, another value", {". . .", ". 23 .", ". . ."}, 24, false},
        WinCase{"goal and one more card", {"24 . .", ". . 3", ". . ."}, 24, false},
        WinCase{"blocks and unused function cards do not count", {"B Sq D", ". 7 T1", "M1 . B"},
                7, true},
        WinCase{"a fraction is a Number Card", {"1/2 . 7"}, 7, false},
        WinCase{"a fraction never wins", {"1/2 . ."}, kFractionMarker, false},
        WinCase{"a plain card of the marker's value does", {"5201314 . ."}, kFractionMarker,
                true},
        WinCase{"goal -1", {". -1 ."}, -1, true},
        WinCase{"goal -4 against 4", {". 4 ."}, -4, false},
        WinCase{"locked and coloured cards win too", {". 9Lc2 ."}, 9, true},
        WinCase{"a counting card is a Number Card", {"6#2 . 6"}, 6, false},
        WinCase{"empty board, goal 0", {". . ."}, 0, false}));

// The 5 is used up by the deletion card, so the 6 is left alone and wins without any combination.
TEST(WinRule, WonAtOnceWhenADeletionCardTakesTheOtherCard) {
  Board board = boardFrom({"D 5 6"});
  EXPECT_FALSE(isWon(board, 6));
  ASSERT_TRUE(playSwipe(board, kLeft));
  EXPECT_TRUE(isWon(board, 6));
}

// Cells beyond the grid's size can still be addressed and written. The rule must stop at the
// columns and rows in use; counting the 3 would make two Number Cards and lose the win.
TEST(WinRule, OnlyCellsInsideTheGridCount) {
  Board board = boardFrom({". 8"});
  board.card(4, 4).setNumber(3);  // outside the 2 x 1 grid: never visited
  EXPECT_TRUE(isWon(board, 8));
}

}  // namespace
}  // namespace rules

// Generated puzzles are won by swipes, not only by arithmetic: the game's own solver plays each
// board. The search counts paths through a 0, which a board cannot follow (a card that becomes
// 0 leaves its cell); the maker also asks for a path that avoids 0.

#include <gtest/gtest.h>

#include <string>

#include "levels/table/BoardFormat.h"
#include "timemode/generator/PuzzleMaker.h"
#include "tools/qarnel-tool/Solver.h"

namespace {

using namespace timegen;

constexpr int kMaxSwipes = 24;  // the longest shortest win seen over many seeds is 18

// Won by swipes; in Operator Exchange Mode the player first swaps two operators, any two.
bool winnable(const rules::Board& board, int32_t goal, bool operatorExchange) {
  if (!operatorExchange) return qtool::solveBoard(board, goal, kMaxSwipes).solved;
  for (int a = rules::kUp; a <= rules::kRight; ++a) {
    for (int b = a + 1; b <= rules::kRight; ++b) {
      rules::Board swapped = board;
      swapped.swapOperators(a, b);
      if (qtool::solveBoard(swapped, goal, kMaxSwipes).solved) return true;
    }
  }
  return false;
}

std::string described(const PuzzlePlan& plan, const rules::Board& board) {
  const auto rows = levels::formatRows(board);
  return "goal " + std::to_string(plan.goal) + " rows " + rows[0] + "|" + rows[1] + "|" + rows[2] +
         " extras " + levels::formatExtras(board) + (plan.operatorExchange ? " OX" : "");
}

std::string stepName(const testing::TestParamInfo<int32_t>& step) {
  return step.param < 0 ? std::string("First") : "N" + std::to_string(step.param);
}

class SwipeSolvable : public testing::TestWithParam<int32_t> {};  // -1: the first puzzle

TEST_P(SwipeSolvable, EveryPuzzleIsWonBySwipes) {
  const int32_t counter = GetParam();
  // The board as a game has it: the channel laid at puzzle 6 stays under the open centre.
  rules::Board board = startingBoard();
  if (counter > 5) board.background(1, 1).setBGfx(rules::kChannelVertical, 1);
  for (uint64_t seed = 1; seed <= 25; ++seed) {  // a seed per puzzle
    SeededRandom random(static_cast<uint64_t>(counter + 2) * 1000u + seed);
    const PuzzlePlan plan =
        counter < 0 ? makeFirstPuzzle(random) : makeNextPuzzle(counter, false, false, random);
    applyPlan(plan, board);
    EXPECT_TRUE(winnable(board, plan.goal, plan.operatorExchange)) << "seed " << seed << ": " << described(plan, board);
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, SwipeSolvable,
                         testing::Values(-1, 0, 3, 4, 5, 6, 9, 10, 14, 15, 19, 20, 24, 25, 29, 30),
                         stepName);

TEST(SwipeSolvable, PathsOnlyThroughZeroAreCountedButCannotBePlayed) {
  // Find counts 16 paths for (8, 8, 6, 6) to 6, which passes the ladder from puzzle 16 on, but
  // every one passes through 8 - 8 = 0, and the board cannot be won.
  Candidate c;
  c.numbers = {8, 8, 6, 6};
  c.goal = 6;
  c.Find(4);
  EXPECT_EQ(c.solutions, 16);
  EXPECT_FALSE(c.hasPathAvoidingZero(4));
  EXPECT_EQ(c.numbers, (std::array<float, 4>{8, 8, 6, 6}));
  c.goal = 7;  // 8 / 8 + 6 = 7
  EXPECT_TRUE(c.hasPathAvoidingZero(4));
  rules::Board board = startingBoard();
  board.card(1, 1).setall(0, 0, 0, 0, 0);
  board.card(0, 0).setall(8, 0, 0, 0, 0);
  board.card(2, 0).setall(8, 0, 0, 0, 0);
  board.card(0, 2).setall(6, 0, 0, 0, 0);
  board.card(2, 2).setall(6, 0, 0, 0, 0);
  EXPECT_FALSE(winnable(board, 6, false));

  // Three numbers always have a path avoiding 0 when they have one at all (a - a = 0, then
  // 0 + c = c, has its twin a / a * c), so the first puzzles and puzzles 1 to 15 lose nothing.
  for (int a = 1; a <= 16; ++a) {
    for (int b = 1; b <= 16; ++b) {
      for (int third = 1; third <= 16; ++third) {
        for (int32_t goal = 3; goal <= 20; ++goal) {
          Candidate three;
          three.numbers = {float(a), float(b), float(third), 0};
          three.goal = goal;
          three.Find(3);
          if (three.found) {
            EXPECT_TRUE(three.hasPathAvoidingZero(3)) << a << " " << b << " " << third;
          }
        }
      }
    }
  }
}

}  // namespace

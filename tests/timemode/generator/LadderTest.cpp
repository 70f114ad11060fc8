// Every step of the difficulty ladder over many seeded puzzles: the ranges drawn, the solution
// counts accepted, and the cards each step lays on the board. The expectations are written
// from the game's design table, not from the maker's own step description.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <ostream>
#include <string>

#include "tests/timemode/generator/PuzzleCheck.h"
#include "timemode/generator/PuzzleMaker.h"

namespace {

using namespace timegen;
using timegen_test::contentsOf;
using timegen_test::isCentre;
using timegen_test::isCorner;

// Serves both as "no upper limit" on solutions and as the starting value for the lowest number
// seen.
constexpr int32_t kNoMax = std::numeric_limits<int32_t>::max();
// Must stay large enough for both ends of each range to turn up, since the checks after the loop
// demand exactly that.
constexpr int kPuzzlesPerStep = 1000;

// Both ends are inclusive.
struct Range {
  int32_t low;
  int32_t high;
};
// The fourth entry is only filler: loops over the ranges stop at the step's number count, which is
// 3 here.
constexpr std::array<Range, 4> kThreeNumbers{{{2, 10}, {2, 12}, {1, 16}, {0, 0}}};
constexpr std::array<Range, 4> kFourNumbers{{{2, 10}, {2, 9}, {1, 7}, {1, 6}}};

// What the step must put in a corner cell: nothing in particular, a Function Card, or the fourth
// Number Card.
enum class Corner { kNone, kFunction, kFourth };

struct Rung {
  int32_t counter;  // N: the puzzle just solved; the new one is shown as N + 1
  int numbers;
  Range goal;
  int32_t minSolutions;
  int32_t maxSolutions;
  bool no8Or24;
  bool centreBlock;
  Corner corner;
  bool operatorExchange;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in failure
// messages, so it must stay in the same namespace as Rung.
void PrintTo(const Rung& rung, std::ostream* out) { *out << "N = " << rung.counter; }

// Becomes the suffix of the test name, which has to be unique, so no two rows of the table may
// share a counter.
std::string rungName(const testing::TestParamInfo<Rung>& info) {
  return "N" + std::to_string(info.param.counter);
}

class LadderRung : public testing::TestWithParam<Rung> {};

// The board a game has when puzzle N is solved: old cards on every cell but the centre, which
// holds the Block up to puzzle 5 and may hold a card from puzzle 6 on.
rules::Board boardBefore(int32_t counter) {
  rules::Board board = startingBoard();
  for (int8_t column = 0; column < 3; ++column) {
    for (int8_t row = 0; row < 3; ++row) {
      // 99 lies above every range in both tables, so an old card left behind cannot pass for a
      // drawn number.
      if (column != 1 || row != 1) board.card(column, row).setall(99, 0, 1, 0, 0);
    }
  }
  if (counter > 5) {
    board.card(1, 1).setall(98, 0, 0, 0, 0);
    // Horizontal on purpose: puzzle 6 lays a vertical channel, so a later step that wrongly laid
    // it again would change this one and be noticed.
    board.background(1, 1).setBGfx(rules::kChannelHorizontal, 1);
  }
  return board;
}

TEST_P(LadderRung, DrawsAcceptsAndLaysOutAsTheTableSays) {
  const Rung& rung = GetParam();
  const auto& ranges = rung.numbers == 4 ? kFourNumbers : kThreeNumbers;
  // A fixed seed for each step makes a failure repeatable: N = 0 gives 1 and N = 2 gives 15839.
  SeededRandom random(static_cast<uint64_t>(rung.counter) * 7919u + 1u);
  std::array<Range, 4> seen;
  // Starts with low above high, so the first value drawn sets both ends.
  seen.fill({kNoMax, -kNoMax});
  Range goalSeen{kNoMax, -kNoMax};
  bool plusOneSeen = false, minusOneSeen = false;

  for (int k = 0; k < kPuzzlesPerStep; ++k) {
    // The counter stays the same through the loop while the random stream runs on, so this samples
    // one step many times rather than playing a game forward.
    const PuzzlePlan plan = makeNextPuzzle(rung.counter, false, false, random);
    const std::string where = "puzzle " + std::to_string(k);
    ASSERT_EQ(plan.shown, rung.counter + 1) << where;
    // Stops the test on a mismatch, because the number count bounds the loops and indexing below.
    ASSERT_EQ(plan.numberCount, rung.numbers) << where;
    ASSERT_GE(plan.attempts, 1u);

    // The accepted candidate, searched again.
    Candidate again;
    again.goal = plan.goal;
    for (size_t i = 0; i < size_t(rung.numbers); ++i) {
      again.numbers[i] = static_cast<float>(plan.numbers[i]);
      EXPECT_GE(plan.numbers[i], ranges[i].low) << where << " number " << i;
      EXPECT_LE(plan.numbers[i], ranges[i].high) << where << " number " << i;
      seen[i].low = std::min(seen[i].low, plan.numbers[i]);
      seen[i].high = std::max(seen[i].high, plan.numbers[i]);
    }
    // Recounts the solutions from the plan's goal and numbers alone, so the limits below are not
    // checked merely against a count the maker reported.
    again.Find(rung.numbers);
    EXPECT_EQ(plan.solutions, again.solutions) << where;
    EXPECT_TRUE(again.hasPathAvoidingZero(rung.numbers)) << where << ": not playable on a board";
    EXPECT_GE(plan.solutions, rung.minSolutions) << where;
    EXPECT_LE(plan.solutions, rung.maxSolutions) << where;
    if (rung.no8Or24) {
      EXPECT_NE(plan.solutions, 8) << where;
      EXPECT_NE(plan.solutions, 24) << where;
    }
    // Four-number steps may hold a pair or two pairs but not three alike: 2, 2, 5, 5 passes and 2,
    // 2, 5, 2 fails. Three-number steps carry no such rule.
    if (rung.numbers == 4) {
      for (int32_t value : plan.numbers) {
        EXPECT_LT(std::count(plan.numbers.begin(), plan.numbers.end(), value), 3) << where;
      }
    }
    EXPECT_GE(plan.goal, rung.goal.low) << where;
    EXPECT_LE(plan.goal, rung.goal.high) << where;
    goalSeen.low = std::min(goalSeen.low, plan.goal);
    goalSeen.high = std::max(goalSeen.high, plan.goal);

    // The board: the numbers on distinct cells off the centre, the old cards gone.
    rules::Board board = boardBefore(rung.counter);
    applyPlan(plan, board);
    const auto contents = contentsOf(board);
    ASSERT_EQ(contents.numbers.size(), size_t(rung.numbers)) << where;
    std::vector<int32_t> placed = contents.numbers;
    // Copies only the slots in use, leaving out the fourth one in a three-number puzzle. Both
    // lists are sorted because the board is read cell by cell, while the plan keeps drawing order.
    std::vector<int32_t> drawn(plan.numbers.begin(), plan.numbers.begin() + rung.numbers);
    std::sort(placed.begin(), placed.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(placed, drawn) << where;
    for (rules::Cell c : contents.numberCells) EXPECT_FALSE(isCentre(c)) << where;
    EXPECT_EQ(contents.otherFilled, 0) << where;
    // The centre is checked by itself because contentsOf leaves a centre Block out of otherFilled.
    EXPECT_EQ(board.card(1, 1).getBlock(), rung.centreBlock) << where;
    if (!rung.centreBlock) {
      EXPECT_FALSE(board.card(1, 1).isfilled()) << where;
    }

    if (rung.corner == Corner::kFunction) {
      ASSERT_EQ(contents.functionCells.size(), 1u) << where;
      EXPECT_TRUE(isCorner(contents.functionCells[0])) << where;
      const int32_t run = contents.functionRuns[0];
      EXPECT_TRUE(run == rules::kRunPlusOne || run == rules::kRunMinusOne) << where;
      // Collects across all puzzles of the step. One puzzle has a single Function Card, so only
      // the whole run can show both kinds.
      plusOneSeen |= run == rules::kRunPlusOne;
      minusOneSeen |= run == rules::kRunMinusOne;
    } else {
      EXPECT_TRUE(contents.functionCells.empty()) << where;
    }
    if (rung.corner == Corner::kFourth) {
      // The fourth number is the last placement, so index 3 here matches numbers[3].
      const CardPlacement& fourth = plan.placements[3];
      EXPECT_TRUE(isCorner(fourth.cell)) << where;
      EXPECT_EQ(board.card(fourth.cell).getNumber(), plan.numbers[3]) << where;
    }
    EXPECT_EQ(plan.operatorExchange, rung.operatorExchange) << where;
    EXPECT_EQ(board.operators(), (std::array<int32_t, 4>{1, 2, 3, 4})) << where;
    // Only puzzle 6 lays the channel; later puzzles keep the one the player turned.
    EXPECT_EQ(board.background(1, 1).getBGfx(),
              rung.counter == 5   ? rules::kChannelVertical
              : rung.counter > 5 ? rules::kChannelHorizontal
                                 : rules::kChannelNone)
        << where;
  }

  // Every value of every range is reachable: both ends are drawn over the run.
  for (size_t i = 0; i < size_t(rung.numbers); ++i) {
    // Equality, not a bound: values outside the range have already failed above, so this catches a
    // draw that is too narrow.
    EXPECT_EQ(seen[i].low, ranges[i].low) << "number " << i;
    EXPECT_EQ(seen[i].high, ranges[i].high) << "number " << i;
  }
  EXPECT_EQ(goalSeen.low, rung.goal.low);
  EXPECT_EQ(goalSeen.high, rung.goal.high);
  if (rung.corner == Corner::kFunction) {
    EXPECT_TRUE(plusOneSeen && minusOneSeen);
  }
}

constexpr Range kGoal3 = {3, 18};
constexpr Range kGoal4 = {3, 16};

// Most steps appear with their first and last N, such as 10 and 14 or 15 and 19, so a threshold
// shifted by one fails a row. The row for 1000 shows that the rules of N = 30 still hold far
// beyond it.
INSTANTIATE_TEST_SUITE_P(
    Steps, LadderRung,
    testing::Values(
        // N, numbers, goal, solutions, not 8/24, centre Block, corner, Operator Exchange
        Rung{0, 3, kGoal3, 5, kNoMax, false, true, Corner::kNone, false},
        Rung{2, 3, kGoal3, 5, kNoMax, false, true, Corner::kNone, false},
        Rung{3, 3, kGoal3, 1, kNoMax, false, true, Corner::kNone, false},
        Rung{4, 3, kGoal3, 1, kNoMax, false, true, Corner::kNone, false},
        Rung{5, 3, kGoal3, 1, kNoMax, false, false, Corner::kNone, false},
        Rung{6, 3, kGoal3, 1, kNoMax, false, false, Corner::kNone, false},
        Rung{9, 3, kGoal3, 1, kNoMax, false, false, Corner::kNone, false},
        Rung{10, 3, kGoal3, 1, kNoMax, false, false, Corner::kFunction, false},
        Rung{14, 3, kGoal3, 1, kNoMax, false, false, Corner::kFunction, false},
        Rung{15, 4, kGoal4, 25, kNoMax, false, false, Corner::kFourth, false},
        Rung{19, 4, kGoal4, 25, kNoMax, false, false, Corner::kFourth, false},
        Rung{20, 4, kGoal4, 1, kNoMax, true, false, Corner::kFourth, false},
        Rung{24, 4, kGoal4, 1, kNoMax, true, false, Corner::kFourth, false},
        Rung{25, 4, kGoal4, 1, 47, true, false, Corner::kFourth, true},
        Rung{29, 4, kGoal4, 1, 47, true, false, Corner::kFourth, true},
        Rung{30, 4, kGoal4, 1, 29, true, false, Corner::kFourth, true},
        Rung{31, 4, kGoal4, 1, 29, true, false, Corner::kFourth, true},
        Rung{1000, 4, kGoal4, 1, 29, true, false, Corner::kFourth, true}),
    rungName);

}  // namespace

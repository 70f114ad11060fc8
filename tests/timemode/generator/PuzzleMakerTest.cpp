// The first puzzle, a game's run of puzzles on one board, redo and new game, and the random
// draws the makers take.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "levels/table/BoardFormat.h"
#include "tests/timemode/generator/PuzzleCheck.h"
#include "timemode/generator/PuzzleMaker.h"

namespace {

using namespace timegen;
using timegen_test::contentsOf;
using timegen_test::isCentre;

// Hands out the given values in order. Past the end it throws, so a maker that draws more
// than the script (or would loop for ever) fails the test instead of hanging it.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<uint32_t> values) : values_(std::move(values)) {}
  uint32_t next() override {
    if (used_ >= values_.size()) throw std::out_of_range("the script has no more values");
    return values_[used_++];
  }
  size_t used() const { return used_; }

 private:
  std::vector<uint32_t> values_;
  size_t used_ = 0;
};

int packed(rules::Cell c) { return c.column * 3 + c.row; }

TEST(FirstPuzzle, EveryOneOfManyHasItsRangesAtLeastFivePathsAndTheCentreBlocked) {
  SeededRandom random(2024);
  std::set<int> cellsUsed;
  // Goal and the three numbers: their ranges, and the least and greatest value seen.
  const std::array<std::pair<int32_t, int32_t>, 4> ranges{{{3, 20}, {2, 10}, {2, 12}, {1, 16}}};
  std::array<std::pair<int32_t, int32_t>, 4> seen;
  seen.fill({99, -99});
  for (int k = 0; k < 2000; ++k) {
    const PuzzlePlan plan = makeFirstPuzzle(random);
    ASSERT_EQ(plan.shown, 1);
    ASSERT_EQ(plan.numberCount, 3);
    const std::array<int32_t, 4> drawn{plan.goal, plan.numbers[0], plan.numbers[1],
                                       plan.numbers[2]};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_GE(drawn[i], ranges[i].first) << "value " << i;
      EXPECT_LE(drawn[i], ranges[i].second) << "value " << i;
      seen[i] = {std::min(seen[i].first, drawn[i]), std::max(seen[i].second, drawn[i])};
    }
    Candidate again;
    again.goal = plan.goal;
    for (size_t i = 0; i < 3; ++i) again.numbers[i] = static_cast<float>(plan.numbers[i]);
    again.Find(3);
    EXPECT_EQ(plan.solutions, again.solutions);
    EXPECT_GE(plan.solutions, 5);

    // Laid on the board of a game that ended anywhere: a fresh grid, whatever was there.
    rules::Board board = startingBoard();
    board.card(1, 1).setall(7, 0, 0, 0, 0);
    board.background(1, 1).setBGfx(rules::kChannelHorizontal, 1);
    board.card(0, 0).setall(0, 0, 0, 0, rules::kRunPlusOne);
    board.swapOperators(rules::kLeft, rules::kDown);
    applyPlan(plan, board);
    const auto contents = contentsOf(board);
    ASSERT_EQ(contents.numbers.size(), 3u);
    EXPECT_EQ(contents.otherFilled, 0);
    EXPECT_TRUE(contents.functionCells.empty());
    for (size_t i = 0; i < 3; ++i) {
      const CardPlacement& p = plan.placements[i];
      EXPECT_FALSE(isCentre(p.cell));
      EXPECT_EQ(board.card(p.cell).getNumber(), plan.numbers[i]) << "placed in drawing order";
      cellsUsed.insert(packed(p.cell));
    }
    EXPECT_TRUE(board.card(1, 1).getBlock());
    EXPECT_EQ(board.background(1, 1), rules::Card{});
    EXPECT_EQ(board.operators(), (std::array<int32_t, 4>{1, 2, 3, 4}));
  }
  EXPECT_EQ(seen, ranges) << "both ends of every range are drawn";
  EXPECT_EQ(cellsUsed, (std::set<int>{0, 1, 2, 3, 5, 6, 7, 8})) << "every cell but the centre";
}

TEST(FirstPuzzle, EachCellTakesTwoFreshDrawsColumnThenRow) {
  // Goal 3 + 3, numbers 2, 2, 2 (six paths); then cells (0, 1), (2, 0), the centre (drawn
  // again), (0, 1) again (taken), (2, 2). Read with one value per cell, the cells would be the
  // diagonal only.
  ScriptedRandom random({3, 0, 0, 1, /*cells*/ 0, 1, 2, 0, 1, 1, 0, 1, 2, 2});
  PuzzlePlan plan;
  ASSERT_NO_THROW(plan = makeFirstPuzzle(random));
  EXPECT_EQ(random.used(), 14u);
  EXPECT_EQ(plan.goal, 6);
  EXPECT_EQ(plan.solutions, 6);
  EXPECT_EQ(plan.attempts, 1u);
  ASSERT_EQ(plan.placementCount, 3);
  EXPECT_EQ(plan.placements[0].cell, (rules::Cell{0, 1}));
  EXPECT_EQ(plan.placements[1].cell, (rules::Cell{2, 0}));
  EXPECT_EQ(plan.placements[2].cell, (rules::Cell{2, 2}));
}

TEST(FirstPuzzle, RejectedCandidatesAreCountedAndDrawnAfresh) {
  // (5, 5, 5) to 19 has no path, (2, 3, 4) to 9 only three: both rejected before (2, 2, 2)
  // to 6. Each value is reduced as drawn: goal r mod 18 + 3, r mod 9 + 2, r mod 11 + 2,
  // (r & 15) + 1.
  ScriptedRandom random({16, 3, 3, 4, 24, 0, 1, 3, 21, 9, 11, 17, 0, 1, 1, 0, 2, 2});
  PuzzlePlan plan;
  ASSERT_NO_THROW(plan = makeFirstPuzzle(random));
  EXPECT_EQ(plan.attempts, 3u);
  EXPECT_EQ(plan.goal, 6);
  EXPECT_EQ(plan.numbers, (std::array<int32_t, 4>{2, 2, 2, 0}));
}

// Plays a game through puzzle `last` as if each puzzle were solved at once.
struct Game {
  SeededRandom random{77};
  rules::Board board = startingBoard();
  int32_t counter = 0;

  void make(const PuzzlePlan& plan) {
    applyPlan(plan, board);
    counter = plan.shown;
  }
  void start() { make(makeFirstPuzzle(random)); }
  void solveUntil(int32_t shown) {
    while (counter < shown) make(makeNextPuzzle(counter, false, false, random));
  }
};

TEST(TimeModeGame, TheCentreOpensOnAChannelAtPuzzleSixOnlyOnce) {
  Game game;
  game.start();
  game.solveUntil(5);
  EXPECT_TRUE(game.board.card(1, 1).getBlock());
  EXPECT_EQ(game.board.background(1, 1).getBGfx(), rules::kChannelNone);

  game.solveUntil(6);
  EXPECT_FALSE(game.board.card(1, 1).isfilled());
  EXPECT_EQ(game.board.background(1, 1).getBGfx(), rules::kChannelVertical);
  EXPECT_TRUE(game.board.background(1, 1).getBGgear());
  EXPECT_EQ(levels::formatExtras(game.board), "RV(b2)");

  // The player's moves turn it; re-making puzzle 6 (back from the background) keeps it as it is.
  game.board.background(1, 1).turngear();
  const PuzzlePlan redo = makeNextPuzzle(6, true, false, game.random);
  EXPECT_EQ(redo.shown, 6);
  EXPECT_FALSE(redo.centreRotationChannel);
  game.make(redo);
  EXPECT_EQ(levels::formatExtras(game.board), "RH(b2)");

  // Later puzzles neither lay it again nor take it away.
  for (int32_t shown = 7; shown <= 30; ++shown) {
    game.solveUntil(shown);
    EXPECT_EQ(levels::formatExtras(game.board), "RH(b2)") << "puzzle " << shown;
    EXPECT_FALSE(game.board.card(1, 1).getBlock()) << "puzzle " << shown;
  }
}

TEST(TimeModeGame, RedoMakesTheSamePuzzleNumberByItsOwnStep) {
  // Puzzle 3 re-made: the step of N = 2 (at least five paths), the centre still blocked.
  SeededRandom random(5);
  for (int k = 0; k < 200; ++k) {
    const PuzzlePlan plan = makeNextPuzzle(3, true, false, random);
    EXPECT_EQ(plan.shown, 3);
    EXPECT_GE(plan.solutions, 5);
    EXPECT_EQ(plan.centre, PuzzlePlan::CentreChange::kKeep);
  }
  // Puzzle 1 re-made after a return from the background: N = 0, the plate still shows 1.
  EXPECT_EQ(makeNextPuzzle(1, true, false, random).shown, 1);
}

TEST(TimeModeGame, PlayAgainRestoresTheBlockThePlainCentreAndTheOperators) {
  Game game;
  game.start();
  game.solveUntil(27);
  game.board.swapOperators(rules::kUp, rules::kRight);  // the exchange the player made
  game.board.card(1, 1).setall(12, 0, 0, 0, 0);         // a card left in the open centre

  // The restart button sets the counter to 1, then asks for a redo of a new game.
  SeededRandom random(8);
  for (int k = 0; k < 200; ++k) {
    rules::Board board = game.board;
    const PuzzlePlan plan = makeNextPuzzle(1, true, true, random);
    EXPECT_EQ(plan.shown, 1);
    EXPECT_GE(plan.goal, 3);
    EXPECT_LE(plan.goal, 18);
    EXPECT_GE(plan.solutions, 5);
    EXPECT_FALSE(plan.operatorExchange);
    applyPlan(plan, board);
    EXPECT_TRUE(board.card(1, 1).getBlock());
    EXPECT_EQ(board.background(1, 1), rules::Card{});
    EXPECT_EQ(levels::formatExtras(board), "");
    EXPECT_EQ(levels::formatOperators(board), "1234");
    EXPECT_EQ(contentsOf(board).numbers.size(), 3u);
  }
}

TEST(TimeModeGame, OperatorExchangePuzzlesStartFromTheDefaultOperators) {
  Game game;
  game.start();
  game.solveUntil(25);
  game.board.swapOperators(rules::kLeft, rules::kDown);
  const PuzzlePlan plan = makeNextPuzzle(25, false, false, game.random);
  EXPECT_TRUE(plan.operatorExchange);
  // The old operators stay while the grid is cleared; placing the cards resets them.
  applyClearing(plan, game.board);
  EXPECT_EQ(levels::formatOperators(game.board), "1324");
  applyPlacement(plan, game.board);
  EXPECT_EQ(levels::formatOperators(game.board), "1234");
}

TEST(FollowingPuzzle, FunctionAndFourthCardsTakeAFreeCornerAndThePlacingOrderIsThirdFirstSecond) {
  SeededRandom random(99);
  for (int32_t counter : {10, 14, 15, 30}) {
    for (int k = 0; k < 300; ++k) {
      const PuzzlePlan plan = makeNextPuzzle(counter, false, false, random);
      ASSERT_EQ(plan.placementCount, 4);
      EXPECT_EQ(plan.placements[0].number, plan.numbers[2]);
      EXPECT_EQ(plan.placements[1].number, plan.numbers[0]);
      EXPECT_EQ(plan.placements[2].number, plan.numbers[1]);
      std::set<int> cells;
      for (const CardPlacement& p : plan.placements) cells.insert(packed(p.cell));
      EXPECT_EQ(cells.size(), 4u) << "N " << counter;
      EXPECT_TRUE(timegen_test::isCorner(plan.placements[3].cell));
    }
  }
}

}  // namespace

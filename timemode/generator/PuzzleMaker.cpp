/*
 * Draws goals and numbers at random until the arithmetic search accepts a candidate, then records
 * the puzzle in a PuzzlePlan that the apply functions turn into board changes. The random draws
 * all happen while the plan is made, so applying it draws nothing. With a seeded source the order
 * and number of draws decide what follows, so adding or moving one changes later puzzles from the
 * same seed. Clearing must come before placing, as it empties the cells the cards go to.
 */
#include "timemode/generator/PuzzleMaker.h"

#include <algorithm>
#include <limits>
#include <span>

namespace timegen {
namespace {

constexpr rules::Cell kCentre{1, 1};
// Cleared before the centre is decided, and after it (the order the grid is cleared in).
constexpr std::array<rules::Cell, 4> kClearedFirst{{{0, 0}, {0, 1}, {0, 2}, {1, 0}}};
constexpr std::array<rules::Cell, 4> kClearedAfter{{{1, 2}, {2, 0}, {2, 1}, {2, 2}}};

// n must not be 0. The remainder favours low results slightly when 2^32 is not a multiple of n,
// but for ranges this small the bias is negligible.
uint32_t below(RandomSource& random, uint32_t n) { return random.next() % n; }
// Gives lowest to lowest + range - 1: range 9 with lowest 2 gives 2..10. Whole numbers this small
// are exact in float.
float drawNumber(RandomSource& random, uint32_t range, uint32_t lowest) {
  return static_cast<float>(below(random, range) + lowest);
}

bool isCorner(rules::Cell c) { return c.column != 1 && c.row != 1; }

// (r mod 3, r mod 3) with two fresh values, column first: one value for both would reach only
// the diagonal, where three distinct cells besides the centre do not exist.
rules::Cell drawCell(RandomSource& random) {
  const auto column = static_cast<int8_t>(below(random, 3));
  const auto row = static_cast<int8_t>(below(random, 3));
  return rules::Cell{column, row};
}

// Draws cells until one is not the centre, none of `taken`, and a corner when asked.
rules::Cell drawFreeCell(RandomSource& random, std::span<const rules::Cell> taken,
                         bool cornerOnly) {
  // Ends only if a cell is free: callers pass at most three taken cells, so at least one of the
  // four corners is left even when a corner is required.
  for (;;) {
    const rules::Cell c = drawCell(random);
    if (c == kCentre || (cornerOnly && !isCorner(c))) continue;
    if (std::find(taken.begin(), taken.end(), c) == taken.end()) return c;
  }
}

void clearCell(rules::Board& board, rules::Cell c) { board.card(c).setall(0, 0, 0, 0, 0); }

int32_t asInt(float v) { return static_cast<int32_t>(v); }

// Find leaves the numbers as drawn and they are whole, so the cast loses nothing; entries from
// count on stay 0.
void recordNumbers(const Candidate& candidate, int count, PuzzlePlan& plan) {
  plan.numberCount = count;
  plan.goal = candidate.goal;
  plan.solutions = candidate.solutions;
  for (size_t i = 0; i < size_t(count); ++i) plan.numbers[i] = asInt(candidate.numbers[i]);
}

}  // namespace

PuzzlePlan makeFirstPuzzle(RandomSource& random) {
  PuzzlePlan plan;
  Candidate candidate;
  do {
    ++plan.attempts;
    candidate.goal = static_cast<int32_t>(below(random, 18) + 3);
    candidate.numbers[0] = drawNumber(random, 9, 2);
    candidate.numbers[1] = drawNumber(random, 11, 2);
    candidate.numbers[2] = static_cast<float>((random.next() & 15u) + 1);
    // Find adds to solutions and never clears found, so leftovers of a rejected draw would count
    // for this one.
    candidate.clearSearch();
    candidate.Find(3);
  } while (!candidate.found || candidate.solutions < kFirstPuzzleMinSolutions);
  recordNumbers(candidate, 3, plan);

  plan.shown = 1;
  plan.freshGrid = true;
  plan.centre = PuzzlePlan::CentreChange::kBlock;
  std::array<rules::Cell, 3> cells{};
  // Only the cells drawn so far are passed as taken; the rest of the array still holds default
  // cells that would wrongly block a place.
  for (size_t i = 0; i < 3; ++i) cells[i] = drawFreeCell(random, std::span(cells).first(i), false);
  plan.placementCount = 3;
  for (size_t i = 0; i < 3; ++i) plan.placements[i] = CardPlacement{cells[i], plan.numbers[i], 0};
  return plan;
}

PuzzlePlan makeNextPuzzle(int32_t counter, bool redo, bool newGame, RandomSource& random) {
  constexpr int64_t kLargest = std::numeric_limits<int32_t>::max() - 1;
  // Computed in 64 bits so that stepping back from the lowest counter cannot overflow, and capped
  // so that n + 1 still fits. A redo at counter 6 gives n = 5, shown again as 6.
  const auto n =
      static_cast<int32_t>(std::clamp<int64_t>(int64_t{counter} - (redo ? 1 : 0), 0, kLargest));
  const LadderStep step = ladderStep(n);

  PuzzlePlan plan;
  Candidate candidate;
  for (;;) {
    ++plan.attempts;
    candidate.numbers[0] = drawNumber(random, 9, 2);
    // Drawn before the branch and used by both: it becomes 2..9 with four numbers, 2..12 with
    // three.
    const uint32_t r0 = random.next();
    if (step.numbers == 4) {
      candidate.numbers[1] = static_cast<float>((r0 & 7u) + 2);
      candidate.numbers[2] = drawNumber(random, 7, 1);
      candidate.numbers[3] = drawNumber(random, 6, 1);
      candidate.goal = static_cast<int32_t>(below(random, 14) + 3);
    } else {
      candidate.numbers[1] = static_cast<float>(r0 % 11 + 2);
      candidate.numbers[2] = static_cast<float>((random.next() & 15u) + 1);
      candidate.numbers[3] = 0.0f;
      candidate.goal = static_cast<int32_t>((random.next() & 15u) + 3);
    }
    candidate.clearSearch();
    candidate.Find(step.numbers);
    if (!candidate.found) continue;
    if (passesStep(step, candidate) && candidate.hasPathAvoidingZero(step.numbers)) break;
  }
  candidate.accepted = true;
  recordNumbers(candidate, step.numbers, plan);
  plan.shown = n + 1;

  // A new game ends with the Block and a plain background in the centre, whatever the step.
  if (newGame) {
    plan.centre = PuzzlePlan::CentreChange::kBlock;
    plan.plainCentreBackground = true;
    plan.resetOperatorsFirst = true;
  } else {
    // A Block step keeps the centre as it is on the board rather than laying a new Block.
    plan.centre = step.centre == Centre::kOpen ? PuzzlePlan::CentreChange::kClear
                                               : PuzzlePlan::CentreChange::kKeep;
    // A redo at counter 6 reaches step 5 again, and the redo test keeps the channel from being
    // laid twice.
    plan.centreRotationChannel = step.opensRotationChannel && !redo;
  }

  std::array<rules::Cell, 4> cells{};
  for (size_t i = 0; i < 3; ++i) cells[i] = drawFreeCell(random, std::span(cells).first(i), false);
  if (step.corner != CornerCard::kNone)
    cells[3] = drawFreeCell(random, std::span(cells).first(3), true);

  // Placed third, first, second, then the corner card.
  plan.placements[0] = CardPlacement{cells[2], plan.numbers[2], 0};
  plan.placements[1] = CardPlacement{cells[0], plan.numbers[0], 0};
  plan.placements[2] = CardPlacement{cells[1], plan.numbers[1], 0};
  plan.placementCount = 3;
  if (step.corner == CornerCard::kFunction) {
    // The lowest random bit picks the run: 1 gives kRunMinusOne, 0 gives kRunPlusOne.
    const int32_t run = (random.next() & 1u) != 0 ? rules::kRunMinusOne : rules::kRunPlusOne;
    plan.placements[3] = CardPlacement{cells[3], 0, run};
    plan.placementCount = 4;
  } else if (step.corner == CornerCard::kFourthNumber) {
    plan.placements[3] = CardPlacement{cells[3], plan.numbers[3], 0};
    plan.placementCount = 4;
  }
  plan.operatorExchange = step.operatorExchange;
  return plan;
}

void applyClearing(const PuzzlePlan& plan, rules::Board& board) {
  if (plan.freshGrid) board.reset(3, 3);
  for (rules::Cell c : kClearedFirst) clearCell(board, c);
  rules::Card& centre = board.card(kCentre);
  switch (plan.centre) {
    case PuzzlePlan::CentreChange::kKeep:
      break;
    case PuzzlePlan::CentreChange::kClear:
      centre.setall(0, 0, 0, 0, 0);
      break;
    case PuzzlePlan::CentreChange::kBlock:
      centre.setall(0, 1, 0, 0, 0);
      break;
  }
  if (plan.centreRotationChannel) board.background(kCentre).setBGfx(rules::kChannelVertical, 1);
  // Assigning a default Card drops whatever background earlier puzzles left, a Rotation Channel
  // included.
  if (plan.plainCentreBackground) board.background(kCentre) = rules::Card{};
  if (plan.resetOperatorsFirst) board.resetOperators();
  for (rules::Cell c : kClearedAfter) clearCell(board, c);
}

void applyPlacement(const PuzzlePlan& plan, rules::Board& board) {
  for (size_t i = 0; i < size_t(plan.placementCount); ++i) {
    const CardPlacement& p = plan.placements[i];
    board.card(p.cell).setall(p.number, 0, 0, 0, p.run);
  }
  if (plan.operatorExchange) board.resetOperators();
}

void applyPlan(const PuzzlePlan& plan, rules::Board& board) {
  applyClearing(plan, board);
  applyPlacement(plan, board);
}

rules::Board startingBoard() {
  rules::Board board(3, 3);
  // Same values as the kBlock case of applyClearing, so both lay the same centre.
  board.card(kCentre).setall(0, 1, 0, 0, 0);
  return board;
}

}  // namespace timegen

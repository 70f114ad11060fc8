#pragma once
// Making a time-mode puzzle: drawing candidates until one passes, and the board changes that
// show it. A maker returns a plain plan; applying it to a rules::Board is a pure step, so the
// scene can apply the same plan with its animations (clear the grid, then place the cards).

#include <array>
#include <cstdint>

#include "board/rules/Board.h"
#include "timemode/generator/Ladder.h"
#include "timemode/generator/RandomSource.h"
#include "timemode/generator/Search.h"

namespace timegen {

// When the scene shows a following puzzle, in seconds from the call that makes it.
namespace puzzletimes {
inline constexpr float kNewGoalShown = 1.0f;  // the goal tile shows plan.goal
inline constexpr float kBackgroundFlash = 1.8f;
inline constexpr float kCardsPlaced = 2.45f;  // applyPlacement; the puzzle becomes playable
inline constexpr float kCardPopIn = 0.5f;     // each placed card scales from 0 to 1
}  // namespace puzzletimes

// One card the puzzle places: `setall(number, 0, 0, 0, run)` on `cell`.
struct CardPlacement {
  rules::Cell cell;
  int32_t number = 0;  // a Number Card's value, 0 for the Function Card
  int32_t run = 0;     // rules::kRunPlusOne or kRunMinusOne for the Function Card, else 0
};

struct PuzzlePlan {
  // The puzzle.
  int32_t shown = 1;  // the puzzle counter once the cards are placed (the plate's number)
  int32_t goal = 0;
  int numberCount = 3;
  std::array<int32_t, kMaxNumbers> numbers{};  // first, second, third, fourth as placed
  int32_t solutions = 0;                       // the search's count for the accepted candidate
  uint32_t attempts = 0;                       // candidates drawn, the accepted one included

  // Clearing, done first: a fresh 3 x 3 grid (first puzzle) or every cell but the centre
  // cleared; then the centre as `centre` says.
  bool freshGrid = false;
  enum class CentreChange : uint8_t { kKeep, kClear, kBlock };
  CentreChange centre = CentreChange::kKeep;
  bool centreRotationChannel = false;  // the centre's background: setBGfx(1, 1), vertical
  bool plainCentreBackground = false;  // new game: the centre's background made plain again
  bool resetOperatorsFirst = false;    // new game: default operators (resetcalnum)

  // Placing, in this order (the scene pops each card in).
  int placementCount = 0;
  std::array<CardPlacement, kMaxNumbers> placements{};
  // After placing: default operators, then Operator Exchange Mode (resetcalnum, setcalmode).
  bool operatorExchange = false;
};

// The first puzzle of a game: goal 3..20, numbers 2..10, 2..12, 1..16, at least 5 paths, the
// centre a Block, the numbers on three different other cells.
PuzzlePlan makeFirstPuzzle(RandomSource& random);

// The puzzle that follows puzzle `counter` (the puzzle counter when a puzzle was solved). A redo
// makes puzzle `counter` again (the counter steps back first, and the centre's Rotation Channel
// is not laid again); a new game also restores the centre Block and its plain background.
// counter is at most INT32_MAX - 1 (after a redo, INT32_MAX).
PuzzlePlan makeNextPuzzle(int32_t counter, bool redo, bool newGame, RandomSource& random);

// The board changes of a plan. applyClearing then applyPlacement is applyPlan.
void applyClearing(const PuzzlePlan& plan, rules::Board& board);
void applyPlacement(const PuzzlePlan& plan, rules::Board& board);
void applyPlan(const PuzzlePlan& plan, rules::Board& board);

// The board a game starts from before its first puzzle's cards: 3 x 3, empty, centre Block.
rules::Board startingBoard();

}  // namespace timegen

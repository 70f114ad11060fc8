#pragma once
// The difficulty ladder: what a following puzzle looks like and which candidates it accepts,
// by the puzzle counter N when it is made (the new puzzle is shown as N + 1).

#include <cstdint>
#include <limits>

#include "timemode/generator/Search.h"

namespace timegen {

// What the centre cell holds in a puzzle of this step.
enum class Centre : uint8_t { kBlock, kOpen };

// What a corner cell holds beside the three Number Cards.
enum class CornerCard : uint8_t { kNone, kFunction, kFourthNumber };

struct LadderStep {
  int numbers = 3;           // Number Cards drawn and searched
  int32_t minSolutions = 1;  // accepted when minSolutions <= count <= maxSolutions
  int32_t maxSolutions = std::numeric_limits<int32_t>::max();
  bool excludes8And24 = false;  // a count of exactly 8 or 24 is rejected
  bool noThreeEqual = false;    // three equal numbers (of four) are rejected
  Centre centre = Centre::kBlock;
  bool opensRotationChannel = false;  // the centre's background becomes a Rotation Channel
  CornerCard corner = CornerCard::kNone;
  bool operatorExchange = false;  // the puzzle starts in Operator Exchange Mode
};

// The step of puzzle counter N. A negative N is treated as 0.
LadderStep ladderStep(int32_t counter);

// Whether the searched candidate passes its step: its solution count lies in range (and is
// not an excluded count) and, where the step says so, no three numbers are equal as ints.
bool passesStep(const LadderStep& step, const Candidate& candidate);

// The rule of the first puzzle of a game: at least this many solution paths.
inline constexpr int32_t kFirstPuzzleMinSolutions = 5;

}  // namespace timegen

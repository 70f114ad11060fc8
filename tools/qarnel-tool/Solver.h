#pragma once
// Breadth-first search over swipes for the shortest winning sequences of a board.

#include <cstdint>
#include <string>

#include "board/rules/Board.h"

namespace qtool {

struct SolveResult {
  bool solved = false;
  int optimum = 0;             // swipes of the shortest win (0: won as given)
  uint64_t optimalCount = 0;   // distinct swipe sequences of that length that win
  std::string firstOptimal;    // the smallest of them in direction-digit order
  uint64_t statesVisited = 0;  // distinct boards reached
  bool depthExhausted = false; // the search stopped at the depth bound, not for lack of moves
};

// Sequences count only swipes that move something; a won board ends a sequence.
// Searches at most `maxDepth` swipes.
SolveResult solveBoard(const rules::Board& start, int32_t goal, int maxDepth);

}  // namespace qtool

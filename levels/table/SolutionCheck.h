#pragma once
// Replays a level's stored solution through the rules: the start-up action, then every swipe.
// A sound solution moves something on every swipe and wins on its last swipe, not before.

#include <string>

#include "levels/table/LevelRecord.h"

namespace levels {

struct SolutionReplay {
  int wonAtSwipe = 0;    // 1-based; 0 when the board was never won
  std::string problem;   // what went wrong, naming the level; empty when the solution is sound
  bool ok() const { return problem.empty(); }
};

SolutionReplay replaySolution(const LevelRecord& record);

// "up", "down", "left", "right" for direction codes 1 to 4.
const char* directionName(int direction);

}  // namespace levels

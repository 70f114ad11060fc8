#pragma once
// A playable board with one of each special element on it (Block, Locked, Function, Color
// Card in a Color Area, Countdown, Rotation Channel), for `qarnel --board` and for tests.

#include "board/rules/Board.h"

class MainScene;

namespace sampleboard {

inline constexpr int kGoal = 26;
inline constexpr char kSolution[] = "2413441";  // the shortest way to the goal

rules::Board layout();

// Lays the board out on the scene, saves step 0 and opens it to swipes. It stands in for
// level 0: the hint arrows and the step label read its solution from row 0 of the hint table.
void open(MainScene& scene);

}  // namespace sampleboard

#pragma once
// A playable 3 x 3 board with one of each special element the rules have on a board, for
// `qarnel --board` and for tests: Block, Locked, Function +1 and -1, Deletion, Color (in a Color
// Area), Tinter and Countdown Cards, a One-Side and a Rotation Channel. (Square and Cube
// Function Cards, Extra and Selector Cards do not fit beside them.) In level-table notation:
//   rows "D 6#2 7c1|+1 -1 T1|9L 4 B", extras "RV(a1) V(b1) A1(c1)", goal 13.

#include "board/rules/Board.h"

class MainScene;

namespace sampleboard {

inline constexpr int kGoal = 13;
// The one shortest way to the goal: every special element takes part in it.
inline constexpr char kSolution[] = "1324131";

rules::Board layout();

// Lays the board out on the scene, saves step 0 and opens it to swipes. It stands in for
// level 0: the hint arrows and the step label read its solution from row 0 of the hint table.
void open(MainScene& scene);

}  // namespace sampleboard

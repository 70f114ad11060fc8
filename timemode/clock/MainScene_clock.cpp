// The time-mode clock. Not built yet: the tick does nothing and the success step only counts.

#include "app/MainScene.h"

// One clock tick per frame while a time game runs: the clock label, ticks, time up.
void MainScene::update(float /*dt*/) {}

// 0.6 s after a time-mode puzzle is solved: bonus time by the puzzle counter, the next puzzle.
void MainScene::timemodesuccess() { ++calls.timemodesuccess; }

// The results of a time game: solved puzzles counted up, the best result, the rank.
void MainScene::showtimewin() { ++calls.showtimewin; }

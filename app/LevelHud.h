#pragma once
// The level screen's nodes for a board opened straight away (`qarnel --level`, `--board`):
// the Goal Number, the step label, the Home button and the bar of Undo, Restart and Hint.

class MainScene;

namespace levelhud {

// Shows them with `goal` on the goal display, as starting a level does.
void show(MainScene& scene, int goal);

}  // namespace levelhud

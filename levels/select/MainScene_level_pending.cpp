// Starting a level from its button. Not built yet: only counts its call.

#include "app/MainScene.h"

// Level n: locked ("popout2.mp3" only) or the level flow's start (music, ads hook, the grid
// lifted away, the board built and the goal display flown in).
void MainScene::level(int n) {
  ++calls.level;
  calls.lastLevel = n;
}

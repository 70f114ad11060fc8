// Operations of screens that are not built yet: each only counts its call.

#include "app/MainScene.h"

// Decorations: the background for a level start (0), the title (1) or a flash (2).
void MainScene::changeback(int k) {
  ++calls.changeback;
  calls.lastBack = k;
}

// Time mode: removes the results of a time game.
void MainScene::hidetimewin() { ++calls.hidetimewin; }

// Tip pages. Not built yet: each only counts its call.

#include "app/MainScene.h"

// When a board is shown: opens the tip page of the card kind its level introduces, once.
void MainScene::checktip() { ++calls.checktip; }

// Opens the tips panel at page k; it holds the scene's touch input until it is closed.
void MainScene::calltip(int k) {
  ++calls.calltip;
  calls.lastTip = k;
}

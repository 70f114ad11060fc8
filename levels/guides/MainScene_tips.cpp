// Tip pages. Not built yet: only counts its call.

#include "app/MainScene.h"

// When a board is shown: opens the tip page of the card kind its level introduces, once.
void MainScene::checktip() { ++calls.checktip; }

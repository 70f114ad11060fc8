// Level-select gestures. Not built yet: each only counts its call.

#include "app/MainScene.h"

// Closes the open level grid (back to the group menu) or the group menu (back to the title).
void MainScene::closestage() { ++calls.closestage; }

// Turns the level grid to its next page.
void MainScene::callright() { ++calls.callright; }

// Turns the level grid to its previous page.
void MainScene::callleft() { ++calls.callleft; }

// Level flow operations the board calls. Not built yet: each only counts its call.

#include "app/MainScene.h"

// Shows the win panel: stars, the level's coins and its fact; waits for a tap.
void MainScene::showwin() { ++calls.showwin; }

// A tap on the waiting win panel: hides it and builds the next level.
void MainScene::callnextlevel() { ++calls.callnextlevel; }

// The Home button: leaves the level for the main menu.
void MainScene::callhome() { ++calls.callhome; }

// The Restart button: rebuilds the current level from its record.
void MainScene::callregame() { ++calls.callregame; }

// Rewards the board calls. Not built yet: each only counts its call.

#include "app/MainScene.h"

// The reward step of a win: stars against the par, "LEVELSTARS", "CLEARLEVEL", IQ and coins.
void MainScene::addiq() { ++calls.addiq; }

// The Hint button: opens the hint panel with its prices and the video offer.
void MainScene::pophint() { ++calls.pophint; }

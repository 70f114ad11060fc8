// The title logo, which the language button rebuilds. Not built yet: each only counts its call.

#include "app/MainScene.h"

// Removes the logo's pieces (at once when `immediate`).
void MainScene::clearlogo(bool /*immediate*/) { ++calls.clearlogo; }

// Builds the logo from the language's piece images.
void MainScene::createlogo() { ++calls.createlogo; }

// Starts the logo's fade-in and its piece animations.
void MainScene::runlogo() { ++calls.runlogo; }

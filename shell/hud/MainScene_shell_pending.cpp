// Operations of screens that are not built yet: each only counts its call.

#include "app/MainScene.h"

// Share and rate: at the milestone wins asks the host for the rating prompt once.
void MainScene::poprate() { ++calls.poprate; }

// Decorative rings pulsing behind a won board, and their removal.
void MainScene::createRainbow() { ++calls.createRainbow; }
void MainScene::clearRainbow() { ++calls.clearRainbow; }

// The first-time guides' highlight frames. Not built yet: only counts its call.

#include "app/MainScene.h"

// Guide g: frames around the cards, the operator icon and the goal, blinking; then the
// scene's touch input resumes.
void MainScene::yindao(int g) {
  ++calls.yindao;
  calls.lastYindao = g;
}

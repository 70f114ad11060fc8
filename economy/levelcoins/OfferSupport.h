#pragma once
// What the two offers after a win share.

#include "app/MainScene.h"
#include "levels/ScreenValue.h"

namespace offers {

// The win of `level` is still on the screen: the player has not gone Home, restarted, gone on
// to the next level or started a time game.
inline bool winShown(const MainScene& scene, int level) {
  return scene.flow.screen == screenvalue::kInLevel && scene.board.level == level && !scene.inplay() &&
         !scene.timeMode.active;
}

// Home and Restart, which the offers hold while they run.
void enableLeaving(MainScene& scene, bool enabled);

// The win overlay, armed unless something still holds it (an offer open, the roulette running,
// Home or Restart just pressed).
void armOverlay(MainScene& scene);

}  // namespace offers

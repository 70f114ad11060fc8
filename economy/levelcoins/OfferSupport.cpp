/*
 * Switches Home and Restart where they exist, and raises the win overlay's flag only while four
 * marks in the flow state are clear; it never lowers it.
 */
#include "economy/levelcoins/OfferSupport.h"

#include "engine/MenuItem.h"

namespace offers {

void enableLeaving(MainScene& scene, bool enabled) {
  if (scene.screens.home) scene.screens.home->setEnabled(enabled);
  if (scene.screens.regame) scene.screens.regame->setEnabled(enabled);
}

void armOverlay(MainScene& scene) {
  const LevelFlowState& f = scene.flow;
  if (f.modalMark || f.rouletteRunning || f.leavingGuard || f.guidedPlay) return;
  scene.flow.winOverlay = true;
}

}  // namespace offers

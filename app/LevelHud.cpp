/*
 * Puts the level screen's existing nodes into their in-level state in one pass, without animation.
 * The title leaves first, then texts, visibility and positions are set from the goal argument, the
 * layout, the board and the saved settings. Nodes that do not exist are skipped.
 */
#include "app/LevelHud.h"

#include <string>

#include "app/MainScene.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "shell/settings/SavedKeys.h"

namespace levelhud {

void show(MainScene& scene, int goal) {
  scene.titleLeaves();  // no title screen under a level opened at once
  const float barLine = kBarLine + static_cast<float>(scene.layout.margin);
  if (scene.screens.goalDisplay) scene.screens.goalDisplay->setOpacity(255);
  if (scene.screens.goalLabel) scene.screens.goalLabel->setString(std::to_string(goal));
  if (scene.screens.stepLabel) scene.screens.stepLabel->setVisible(true);
  // Only the height changes here; each button keeps its x position.
  for (qe::MenuItemImage* button :
       {scene.screens.undo.get(), scene.screens.regame.get(), scene.screens.hint.get()}) {
    if (button) button->setPositionY(barLine);
  }
  if (scene.screens.home) scene.screens.home->setVisible(true);
  // The level and IQ plates in their places at the top.
  const LayoutState& layout = scene.layout;
  // With a visible origin of 0, a width of 1080 leaves the plates at 150 and 930, while 1280 moves
  // them to 250 and 1030.
  if (scene.screens.levelPlate) scene.screens.levelPlate->setPositionX(layout.centredX(150));
  if (scene.screens.iqPlate) scene.screens.iqPlate->setPositionX(layout.centredX(930));
  // The number comes from the board, so the caller must set board.level before calling show.
  if (scene.screens.levelLabel) scene.screens.levelLabel->setString(std::to_string(scene.board.level));
  if (scene.screens.iqLabel) {
    scene.screens.iqLabel->setString(std::to_string(scene.getIntegerForKey(settings::keys::kIQ)));
  }
}

}  // namespace levelhud

#include "app/LevelHud.h"

#include <string>

#include "app/MainScene.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

namespace levelhud {

void show(MainScene& scene, int goal) {
  const float barLine = 123 + static_cast<float>(scene.layout.margin);
  if (scene.screens.goalDisplay) scene.screens.goalDisplay->setOpacity(255);
  if (scene.screens.goalLabel) scene.screens.goalLabel->setString(std::to_string(goal));
  if (scene.screens.stepLabel) scene.screens.stepLabel->setVisible(true);
  for (qe::MenuItemImage* button :
       {scene.screens.undo.get(), scene.screens.regame.get(), scene.screens.hint.get()}) {
    if (button) button->setPositionY(barLine);
  }
  if (scene.screens.home) scene.screens.home->setVisible(true);
}

}  // namespace levelhud

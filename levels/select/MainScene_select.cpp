// Level-select gestures and the level buttons. Not built yet: each only counts its call.

#include "app/MainScene.h"

// Closes the open level grid (back to the group menu) or the group menu (back to the title).
void MainScene::closestage() { ++calls.closestage; }

// Turns the level grid to its next page.
void MainScene::callright() { ++calls.callright; }

// Turns the level grid to its previous page.
void MainScene::callleft() { ++calls.callleft; }

// Shows group g's star total (g 1 to 4) or hides it (g 5).
void MainScene::showstarnum(int g) {
  ++calls.showstarnum;
  calls.lastStarnum = g;
}

// Shows `stars` on level n's button.
void MainScene::changebuttonstar(int /*n*/, int stars) {
  ++calls.changebuttonstar;
  calls.lastButtonStars = stars;
}

// Gives level n's button the open look.
void MainScene::openlevelbutton(int n) {
  ++calls.openlevelbutton;
  calls.lastOpenedButton = n;
}

// Moves the level buttons, the page arrows and the level-select layers up and away.
void MainScene::hidestages() { ++calls.hidestages; }

// Where level n's button stands; the screen centre until the level grid exists.
qe::Vec2 MainScene::levelbuttonplace(int /*n*/) const {
  return {layout.visibleOrigin.x + layout.visibleSize.width / 2,
          layout.visibleOrigin.y + layout.visibleSize.height / 2};
}

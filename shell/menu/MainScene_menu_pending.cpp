// Operations the title screen calls on screens that are not built yet: each only counts its
// call.

#include "app/MainScene.h"

// Tips book: opens the book at its cover over the title screen.
void MainScene::callstar() { ++calls.callstar; }

// Decorations shop: builds and opens the shop over the title screen.
void MainScene::callzs() { ++calls.callzs; }

// Time mode: starts a time game from the title screen.
void MainScene::calltimemode() { ++calls.calltimemode; }

// Daily bonus: decides at start-up whether a bonus is due and opens its panel. With no daily
// bonus built none is ever due, which is the check's own branch for that case: the title
// buttons come in.
void MainScene::checkdaily() {
  ++calls.checkdaily;
  callbutton(3);
  callmodebutton(3);
}

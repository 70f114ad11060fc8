#pragma once
// The screen nodes the board drives, built once by the loading step: the background, the goal
// display, the step label, the four in-level buttons, the plates, the coin counter, the
// white overlay and the level grid. (The operator icons are kept with the
// start-up modes, StartupTouchState::icons.)

#include <array>

#include "engine/Types.h"

namespace qe {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace qe
class LevelGrid;

// The height of the bar the in-level buttons (and the menu bar) stand on, above the layout
// margin: one place for every screen that lines up with it.
inline constexpr float kBarLine = 123;

struct ScreenNodes {
  qe::Ptr<qe::Sprite> background;   // "backc.png", scaled to the design area
  // The backgrounds bought as decorations, transparent and hidden until a level shows the one
  // in use. Each is named by its picture ("backc0.png" ... "backc7.png"), which is loaded
  // (setTexture with that name) when it is first shown.
  std::array<qe::Ptr<qe::Sprite>, 8> decorationBackgrounds{};
  qe::Ptr<qe::Sprite> goalDisplay;  // the Goal Number above the board (faded out)
  qe::Ptr<qe::Label> goalLabel;     // its number
  qe::Ptr<qe::Label> stepLabel;     // "Step : 3 / 5"
  qe::Ptr<qe::MenuItemImage> home;    // "home.png", callhome
  qe::Ptr<qe::MenuItemImage> undo;    // "undo.png", callundo
  qe::Ptr<qe::MenuItemImage> regame;  // "regame.png", callregame
  qe::Ptr<qe::MenuItemImage> hint;    // "hint.png", pophint
  qe::Ptr<qe::Menu> buttons;          // every button but the title ones
  // The plates at the top of a level: the level number and the IQ score.
  qe::Ptr<qe::Sprite> levelPlate;  // "levelnum.png", off screen left until a level starts
  qe::Ptr<qe::Label> levelLabel;
  qe::Ptr<qe::Sprite> iqPlate;     // "iqnum.png", off screen right until a level starts
  qe::Ptr<qe::Label> iqLabel;
  // The coin icon and the coin counter every count-up updates (the counter is the icon's
  // child, so they fade together); they wait transparent beside the IQ plate.
  qe::Ptr<qe::Sprite> coinIcon;    // "coin1.png"
  qe::Ptr<qe::Label> coinLabel;
  qe::Ptr<qe::Sprite> whiteOverlay;  // "whiteb.png", the white sheet behind panels (WhiteSheet.h)
  qe::Ptr<LevelGrid> levelGrid;       // level select's buttons, arrows and star counter
};

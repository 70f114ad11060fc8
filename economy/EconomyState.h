#pragma once
// Coins, hints and rewards in progress.

#include "engine/Types.h"

namespace qe {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace qe
class HintPanel;

struct EconomyState {
  int pendingReward = 0;  // the kind the rewarded video now playing pays, 1 to 6; 0 none
  // The level the pending reward was asked for in (0: asked outside a level, e.g. the store).
  int pendingLevel = 0;
  int starGain = 0;       // stars the last win added to "LEVELSTARS"

  qe::Ptr<HintPanel> hintPanel;  // the Hint button's panel (built by the loading step)
  // The coin store, built when it first opens: its panel with the coin icon and counter, and
  // its menu with the video and close buttons.
  qe::Ptr<qe::Sprite> storePanel;  // "storeb.png"
  qe::Ptr<qe::Sprite> storeCoinIcon;
  qe::Ptr<qe::Label> storeCoinLabel;
  qe::Ptr<qe::MenuItemImage> storeVideo;  // "storeaddhint100.png"
  qe::Ptr<qe::MenuItemImage> storeClose;
  qe::Ptr<qe::Menu> storeMenu;
  bool storeOpen = false;     // the store-open mark
  bool storeClosing = false;  // its parts are sliding away
  int storeOrigin = 1;        // 1 opened from the main menu, 0 inside a level
};

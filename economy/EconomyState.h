#pragma once
// Coins, hints and rewards in progress.

#include "engine/Types.h"

namespace qe {
class Label;
class Sprite;
}  // namespace qe
class HintPanel;

struct EconomyState {
  int pendingReward = 0;  // the kind the rewarded video now playing pays, 1 to 6; 0 none
  // The level the pending reward was asked for in (0: asked outside a level, e.g. the store).
  int pendingLevel = 0;
  int starGain = 0;       // stars the last win added to "LEVELSTARS"

  qe::Ptr<HintPanel> hintPanel;  // the Hint button's panel (built by the loading step)
  // The coin store (its parts built by the loading step; the free-coin video comes later).
  qe::Ptr<qe::Sprite> storePanel;  // "storeb.png"
  qe::Ptr<qe::Label> storeCoinLabel;
  bool storeOpen = false;
};

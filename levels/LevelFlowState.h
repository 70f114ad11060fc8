#pragma once
// Where the player is around a level: which screen, overlays, guides and the win screen.

#include <array>

#include "engine/Types.h"

namespace qe {
class Node;
class Sprite;
}  // namespace qe

struct LevelFlowState {
  // 0 title screen, 5 group menu, 1 to 4 level grid of a group, 99 in a level.
  int screen = 0;
  bool overlay = false;       // tips book, decorations shop or coin store open
  bool closingGuard = false;  // a level grid is closing
  bool guidedPlay = false;    // a first-time guide restricts the allowed swipes
  bool winOverlay = false;    // the win screen waits for a tap to continue
  int restarts = 0;           // restarts of the current level
  bool leavingGuard = false;  // Home or Restart was pressed less than 2 s ago
  // Set by the collect offer and the extra-time panel: Home and Restart wait for them.
  bool modalMark = false;
  bool rouletteRunning = false;  // the level-coin roulette runs: the win overlay waits
  bool rewardDoubling = false;   // the level-coin offer was taken for this win
  // The level-coin multiplier N of the last offer (set by economy/levelcoins: the roulette's
  // draw, or 1 for a grey offer; 0 before any offer).
  int levelCoinMultiplier = 0;

  // The win panel: "win.png", its three stars, and the level-coin offer's two nodes (built
  // with the offer; empty until then). The fact label is LanguageState::factLabel.
  qe::Ptr<qe::Sprite> winPanel;
  std::array<qe::Ptr<qe::Sprite>, 3> winStars;
  std::array<qe::Ptr<qe::Node>, 2> levelCoinNodes;
};

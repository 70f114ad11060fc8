#pragma once
// Where the player is around a level: which screen, overlays, guides and the win screen.

struct LevelFlowState {
  // 0 title screen, 5 group menu, 1 to 4 level grid of a group, 99 in a level.
  int screen = 0;
  bool overlay = false;       // tips book, decorations shop or coin store open
  bool closingGuard = false;  // a level grid is closing
  bool guidedPlay = false;    // a first-time guide restricts the allowed swipes
  bool winOverlay = false;    // the win screen waits for a tap to continue
  int restarts = 0;           // restarts of the current level
};

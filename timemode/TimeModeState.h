#pragma once
// The endless time mode's run.

struct TimeModeState {
  bool active = false;  // the board is a time-mode puzzle
  // The results wait for the interstitial before them to close ("getstatus" 3).
  bool resultPending = false;
  int gamesSinceAd = 0;  // time games finished since the last interstitial
  int puzzleCounter = 0;  // the number of the puzzle in play; 1 for a game's first
};

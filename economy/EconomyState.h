#pragma once
// Coins, hints and rewards in progress.

struct EconomyState {
  int pendingReward = 0;  // the kind the rewarded video now playing pays, 1 to 6; 0 none
};

// Rewards the board calls. Not built yet: each only counts its call.

#include "app/MainScene.h"

// The reward step of a win: stars against the par, "LEVELSTARS", "CLEARLEVEL", IQ and coins.
void MainScene::addiq() { ++calls.addiq; }

// The Hint button: opens the hint panel with its prices and the video offer.
void MainScene::pophint() { ++calls.pophint; }

// Pays what the rewarded video that has just played was for (a hint, coins, extra time...).
void MainScene::callreward(int kind) {
  ++calls.callreward;
  calls.lastReward = kind;
}

// What the rewarded video now playing pays: 0 none; set by the offer that started it.
int MainScene::getrewardnumber() const { return economy.pendingReward; }

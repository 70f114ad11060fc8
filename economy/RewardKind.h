#pragma once
// What the rewarded video now playing pays (the pending reward kind); None when no video is
// waiting to pay.

enum class RewardKind : int {
  None = 0,
  CollectStars = 1,   // the collect-three-stars offer: the missing stars with IQ and coins
  HintVideo = 2,      // the hint by video: a full hint
  LevelCoins = 3,     // the level-coin doubling offer
  StoreCoins = 4,     // the coin store's free-coins video
  DailyDouble = 5,    // the daily bonus once more
  ExtraTime = 6,      // 30 more seconds of time mode
};

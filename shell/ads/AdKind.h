#pragma once
// What `showads` is asked to show.

enum class AdKind : int {
  Banner = 1,
  Interstitial = 2,        // between levels
  RewardedVideo = 3,
  ResultInterstitial = 4,  // before the time-mode results
};

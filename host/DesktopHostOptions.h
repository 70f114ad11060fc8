#pragma once
// How the desktop host behaves, so every branch of the game can be reached by hand. The qarnel
// command fills this from its flags.

#include <filesystem>
#include <optional>

#include "host/CalendarDate.h"

namespace host {

struct DesktopHostOptions {
  bool ads = true;                // false (--no-ads): the host lacks every ad method
  bool videoReady = true;         // false (--no-video): "getreward" answers no video ready
  bool interstitialReady = true;  // false (--no-interstitial): "getchaye" answers false
  bool bannerReady = true;        // false (--no-banner): "getbanner" answers 0
  // The banner counts as loading for this long after the host starts (--banner-delay S),
  // so the game's banner poll can be watched.
  double bannerDelaySeconds = 0;
  int interstitialSeconds = 3;  // countdown before an interstitial can be closed
  int videoSeconds = 5;         // how long a rewarded video plays
  // 1..4 forces the "checklang" answer (--lang N); 0 reads the locale.
  int language = 0;
  // The day the game reads as local today (--today YYYY-MM-DD); empty: the system's date.
  std::optional<CalendarDate> today;
  // What "getuptime" answers (--uptime SECONDS); empty: seconds of the monotonic clock.
  std::optional<int> uptimeSeconds;
  // Where analytics and shares are written; empty: the engine's writable folder.
  std::filesystem::path dataFolder;
};

}  // namespace host

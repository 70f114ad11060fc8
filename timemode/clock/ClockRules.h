#pragma once
// The numbers of the time-mode clock: ticks, what the label reads, the alarms and the time
// bonus a solved puzzle earns.

#include <cstdio>
#include <string>

namespace timeclock {

inline constexpr int kTicksPerSecond = 60;  // one tick per frame
inline constexpr int kStartTicks = 60 * kTicksPerSecond;
inline constexpr int kExtraSeconds = 30;  // the rewarded video's extra time
inline constexpr int kBonusSteps = 10;    // the label counts a bonus up in ten steps
inline constexpr float kBonusStepTime = 0.2f;
inline constexpr float kBonusPause = 3.5f;  // the clock waits this long after a bonus
inline constexpr float kStartDelay = 3;     // from the start of a game to the first tick
inline constexpr float kBackgroundPause = 3;

// "mm:ss:ff": minutes, seconds and sixtieths (3600 ticks read "01:00:00").
inline std::string clockText(int ticks) {
  if (ticks < 0) ticks = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", ticks / 3600, (ticks % 3600) / 60,
                ticks % 60);
  return text;
}

// The alarm sounds with the tick at 5, 4, 3, 2 and 1 seconds left.
constexpr bool isAlarmTick(int ticks) {
  return ticks > 0 && ticks <= 5 * kTicksPerSecond && ticks % kTicksPerSecond == 0;
}

// Seconds added for solving puzzle `solved` (the puzzle counter at the win).
constexpr int bonusSeconds(int solved) {
  if (solved <= 5) return 20;
  if (solved <= 10) return 15;
  if (solved <= 15) return 10;
  return 8;
}

}  // namespace timeclock

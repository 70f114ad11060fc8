#pragma once
// Counters saved offset-coded, so the number in the file is not the number the player sees:
// saved = offset + multiple * count; count = (saved - offset) / multiple, truncating toward
// zero. Every writer and reader of a key uses the one code below. Counts whose coded form
// would leave the int range saturate instead of wrapping.

#include <cstdint>
#include <limits>

namespace settings {

struct OffsetCode {
  int offset;
  int multiple;

  constexpr int encode(int count) const {
    return clamp(std::int64_t{offset} + std::int64_t{multiple} * count);
  }
  constexpr int decode(int saved) const {
    return clamp((std::int64_t{saved} - offset) / multiple);
  }

 private:
  static constexpr int clamp(std::int64_t v) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(v < lo ? lo : v > hi ? hi : v);
  }
};

// "HINTSS": units of the coin currency (one unit shows as 10 coins).
inline constexpr OffsetCode kHintsCode{48611, 13};
// "LIANXUDAILY": days collected in the five-day daily-bonus cycle.
inline constexpr OffsetCode kDailyStreakCode{7357, 1};
// "CHEATER": times the date was found to go backwards.
inline constexpr OffsetCode kCheaterCode{9173, 1};
// "ZSMENU01nn", "ZSMENU02nn", "ZSNOWUSED", "ZSCARDUSED": decoration item numbers.
inline constexpr OffsetCode kDecorationCode{3461, 1};

}  // namespace settings

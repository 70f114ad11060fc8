/*
 * Draws the multiplier of one win and reads it back from the coded table. The ten numbers are
 * shuffled and the last becomes N, which the player's history may then raise or lower. A milestone
 * comes last and overrides all of that.
 */
#include "economy/levelcoins/Multiplier.h"

#include <algorithm>
#include <numeric>

namespace levelcoins {

int milestoneMultiplier(int level) {
  switch (level) {
    case 20: case 60: case 100: case 140: return 15;
    case 40: case 80: case 120: return 20;
    case 160: return 30;
    default: return 0;
  }
}

Draw draw(int level, const History& history, const std::function<std::uint32_t()>& random) {
  Draw d;
  std::array<int, kEntries> order{};
  std::iota(order.begin(), order.end(), 0);
  for (int i = kEntries - 1; i > 0; --i) {  // Fisher-Yates
    const auto j = static_cast<int>(random() % static_cast<std::uint32_t>(i + 1));
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
  }
  for (std::size_t i = 0; i < order.size(); ++i) d.table[i] = kMultiplierCode.encode(order[i] + 1);

  int n = order[kEntries - 1] + 1;
  if (level < kEarlyLevelsBelow && history.earlyBoosts < kEarlyBoostsMax) {
    n = static_cast<int>(random() % 3u) + 8;
    d.earlyBoost = true;
  }
  // Four of the ten remainders, 6 to 9, pass this test, so a 2 becomes 6 in about 40% of draws.
  if (n <= 3 && random() % 10u > 5) n += 4;
  if (history.levelPaid && n > 6 && random() % 10u > 5) n -= 4;
  // The wheel always moves on its last step; it never shows 0, and a boost stays 8 to 10.
  const int ninth = kMultiplierCode.decode(d.table[kEntries - 2]);
  // Only an adjusted N can equal the ninth entry: a 2 raised to 6 after a ninth entry of 6 becomes
  // 5.
  if (n == ninth) n = n == 1 || (d.earlyBoost && n == 8) ? n + 1 : n - 1;
  if (const int fixed = milestoneMultiplier(level); fixed != 0 && !history.milestoneUsed) {
    n = fixed;
    d.milestone = true;
  }
  d.multiplier = n;
  d.table[kEntries - 1] = kMultiplierCode.encode(n);
  return d;
}

int shown(const std::array<int, kEntries>& table, int i) {
  if (i < 0 || i >= kEntries) return 1;
  return std::max(1, kMultiplierCode.decode(table[static_cast<std::size_t>(i)]));
}

}  // namespace levelcoins

#pragma once
// The level-coin multiplier N of a three-star win: a shuffled table of the multipliers 1..10
// (the roulette shows it entry by entry; the tenth entry is N), adjusted by the player's
// history. Entries are held offset-coded, as in memory on the scene.

#include <array>
#include <cstdint>
#include <functional>

#include "shell/settings/OffsetCoding.h"

namespace levelcoins {

inline constexpr settings::OffsetCode kMultiplierCode{7919, 1};
inline constexpr int kEntries = 10;
inline constexpr int kEarlyBoostsMax = 4;  // "9COINS" stops at this many
inline constexpr int kEarlyLevelsBelow = 7;
inline constexpr int kFirstLevel = 3;      // level coins are offered from this level on

// What the player has already had, from the saved keys.
struct History {
  int earlyBoosts = 0;         // "9COINS"
  bool milestoneUsed = false;  // "FIRST<level>COINGET" is 99
  bool levelPaid = false;      // "ISGOTCOINLEVEL<level>" is 999
};

struct Draw {
  std::array<int, kEntries> table{};  // coded; the roulette shows entries 0..9 in turn
  int multiplier = 1;                 // N, the tenth entry decoded
  bool earlyBoost = false;            // "9COINS" grows by one when these coins are paid
  bool milestone = false;             // "FIRST<level>COINGET" is written when they are paid
};

// The fixed multiplier of a milestone level (15 on 20, 60, 100, 140; 20 on 40, 80, 120; 30 on
// 160); 0 on every other level.
int milestoneMultiplier(int level);

// A fresh draw for `level`; `random` yields uniform 32-bit values.
Draw draw(int level, const History& history, const std::function<std::uint32_t()>& random);

// Entry i of a table as the player sees it: never below 1, whatever the table holds (an
// empty table decodes negative).
int shown(const std::array<int, kEntries>& table, int i);

}  // namespace levelcoins

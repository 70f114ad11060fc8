// The level-coin multiplier drawn for a three-star win, over many draws of a seeded source.

#include "economy/levelcoins/Multiplier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

using levelcoins::Draw;
using levelcoins::History;

// A fixed stream of 32-bit values (xorshift), one per seed.
struct Stream {
  // The state must not be zero: xorshift maps zero to zero and the stream would repeat it for
  // good. The loops here therefore start their seeds at 1.
  std::uint32_t x;
  std::uint32_t operator()() {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
  }
};

// The table holds encoded entries, so a step of the wheel is read through shown, never straight
// from the array.
int entry(const Draw& d, int i) { return levelcoins::shown(d.table, i); }

TEST(Multiplier, TheWheelShowsOneToTenAndAlwaysMovesOnItsLastStep) {
  std::set<int> seen;
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    Stream random{seed};
    const Draw d = levelcoins::draw(50, History{}, random);
    // A set drops repeats, so a size of 9 after nine inserts proves that steps 0 to 8 all differ.
    std::set<int> firstNine;
    for (int i = 0; i < 9; ++i) firstNine.insert(entry(d, i));
    ASSERT_EQ(firstNine.size(), 9u) << seed;  // nine different multipliers of 1..10
    ASSERT_GE(*firstNine.begin(), 1);
    ASSERT_LE(*firstNine.rbegin(), 10);
    // Step 9 is where the wheel stops, so it must show the multiplier that was drawn. It may
    // repeat one of steps 0 to 7, but not step 8, or the last step would show no change.
    ASSERT_EQ(d.multiplier, entry(d, 9)) << seed;
    ASSERT_NE(d.multiplier, entry(d, 8)) << seed;
    ASSERT_GE(d.multiplier, 1);
    ASSERT_LE(d.multiplier, 10);
    ASSERT_FALSE(d.earlyBoost || d.milestone);
    seen.insert(d.multiplier);
  }
  EXPECT_EQ(seen.size(), 10u);
}

TEST(Multiplier, LowMultipliersAreOftenRaisedAndAPaidLevelRarelyPaysHigh) {
  int low = 0;
  int highFresh = 0;
  int highPaid = 0;
  for (std::uint32_t seed = 1; seed <= 4000; ++seed) {
    // Both streams start from the same seed, so the fresh and the paid draw are fed the same
    // random values and differ in their history.
    Stream a{seed};
    Stream b{seed};
    const int fresh = levelcoins::draw(50, History{}, a).multiplier;
    const int paid = levelcoins::draw(50, History{0, false, true}, b).multiplier;
    low += fresh <= 3;
    highFresh += fresh > 6;
    highPaid += paid > 6;
  }
  // 1..3 stay low only 6 times in 10 (about 18 % of draws); a paid level loses 4 of 10 highs.
  EXPECT_LT(low, 4000 * 25 / 100);
  // Losing 4 of 10 highs leaves about 0.6 of highFresh, so the bound of 0.8 leaves room for
  // chance.
  EXPECT_LT(highPaid, highFresh * 8 / 10);
}

TEST(Multiplier, EarlyLevelsAreBoostedFourTimesAndMilestonesOnce) {
  struct Case {
    int level;
    History history;
    int lowest, highest;
    bool boost, milestone;
  };
  // Neighbouring rows mark the limits: level 6 is boosted with a first history value of 3 but not
  // with 4, and level 7 not even with 0. Level 20 gives 15 until the second history value is true,
  // then falls back to 1..10.
  const Case cases[] = {
      {3, {0, false, false}, 8, 10, true, false},   {6, {3, false, false}, 8, 10, true, false},
      {6, {4, false, false}, 1, 10, false, false},  {7, {0, false, false}, 1, 10, false, false},
      {20, {0, false, false}, 15, 15, false, true}, {60, {0, false, false}, 15, 15, false, true},
      {40, {0, false, false}, 20, 20, false, true}, {120, {0, false, false}, 20, 20, false, true},
      {160, {0, false, false}, 30, 30, false, true}, {20, {0, true, false}, 1, 10, false, false},
      {160, {0, true, true}, 1, 10, false, false},
  };
  for (const Case& c : cases) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
      Stream random{seed};
      const Draw d = levelcoins::draw(c.level, c.history, random);
      SCOPED_TRACE("level " + std::to_string(c.level) + " seed " + std::to_string(seed));
      ASSERT_GE(d.multiplier, c.lowest);
      ASSERT_LE(d.multiplier, c.highest);
      ASSERT_NE(d.multiplier, entry(d, 8));
      ASSERT_EQ(d.earlyBoost, c.boost);
      ASSERT_EQ(d.milestone, c.milestone);
    }
  }
}

TEST(Multiplier, AnEmptyOrDamagedTableShowsOne) {
  // These entries are plain zeros that never went through encode. The answer must be 1, not 0, and
  // the same holds for index 10, one past the last step read above.
  const std::array<int, levelcoins::kEntries> empty{};
  EXPECT_EQ(levelcoins::shown(empty, 9), 1);
  EXPECT_EQ(levelcoins::shown(empty, 10), 1);
  std::array<int, levelcoins::kEntries> seven{};
  seven.fill(levelcoins::kMultiplierCode.encode(7));
  EXPECT_EQ(levelcoins::shown(seven, 9), 7);
}

}  // namespace

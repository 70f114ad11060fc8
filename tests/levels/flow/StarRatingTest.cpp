// Stars against the par: the table every win is rated by.

#include <gtest/gtest.h>

#include "levels/flow/StarRating.h"

namespace {

TEST(StarRating, ByMovesOverThePar) {
  struct Case {
    int steps, par, stars;
  };
  const Case cases[] = {
      {3, 3, 3}, {4, 3, 2}, {5, 3, 2}, {6, 3, 1}, {2, 3, 3},  // at, +1, +2, +3, below the par
      {1, 1, 3}, {4, 1, 1}, {10, 8, 2}, {11, 8, 1}, {40, 8, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(levels::starRating(c.steps, c.par), c.stars) << c.steps << " moves, par " << c.par;
  }
}

}  // namespace

// The search's solution counts: the ladder's thresholds are measured in them, so a count that
// differs by one accepts or rejects other puzzles.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "timemode/generator/Search.h"

namespace {

using timegen::Candidate;

Candidate searched(std::initializer_list<float> numbers, int32_t goal) {
  Candidate c;
  int i = 0;
  for (float v : numbers) c.numbers[static_cast<size_t>(i++)] = v;
  c.goal = goal;
  c.Find(i);
  return c;
}

struct CountCase {
  std::string name;
  std::initializer_list<float> numbers;
  int32_t goal;
  int32_t solutions;
};

TEST(Find, CountsEveryOrderedPathToTheGoal) {
  const CountCase cases[] = {
      {"a single number is its own path", {1, 1}, 2, 1},
      {"one path per first pair", {2, 3, 4}, 9, 3},
      {"commutative duplicates count apart", {2, 2, 2}, 6, 6},
      {"no path at all", {5, 5, 5}, 1, 0},
      {"four numbers, every order of pairs", {3, 3, 3, 3}, 12, 42},
      {"negative and fractional steps count", {1, 2}, -1, 1},
      {"single precision misses 8 / (3 - 8 / 3)", {3, 3, 8, 8}, 24, 0},
  };
  for (const CountCase& c : cases) {
    const Candidate result = searched(c.numbers, c.goal);
    EXPECT_EQ(result.solutions, c.solutions) << c.name;
    EXPECT_EQ(result.found, c.solutions > 0) << c.name;
  }
}

TEST(Find, SinglePrecisionRoundsEachStepOnItsOwn) {
  // The path the (3, 3, 8, 8) case misses: in single precision it lands 6e-6 beside 24, while
  // the same operations in double land within the tolerance.
  const float third = 8.0f / 3.0f;
  const float rest = 3.0f - third;
  EXPECT_NE(8.0f / rest, 24.0f);
  EXPECT_GT(static_cast<double>(8.0f / rest - 24.0f), 1e-6);
  EXPECT_LE(8.0 / (3.0 - 8.0 / 3.0) - 24.0, 1e-6);
  EXPECT_EQ(searched({3, 3, 8, 8}, 24).solutions, 0);
  // The tolerance itself: a float difference of one step at 24 (about 1.9e-6) misses it.
  const Candidate near = searched({std::nextafter(24.0f, 25.0f)}, 24);
  EXPECT_EQ(near.solutions, 0);
  EXPECT_EQ(searched({24.0f}, 24).solutions, 1);
}

TEST(Find, LeavesTheNumbersAsItFoundThemAndAddsToTheCount) {
  Candidate c = searched({2, 3, 4}, 9);
  EXPECT_EQ(c.numbers, (std::array<float, 4>{2, 3, 4, 0}));
  c.Find(3);  // a second search adds: the makers clear the count before each candidate
  EXPECT_EQ(c.solutions, 6);
  c.clearSearch();
  EXPECT_EQ(c.solutions, 0);
  EXPECT_FALSE(c.found);
}

TEST(Find, NeverDividesByZeroAndIgnoresCountsOutsideOneToFour) {
  // 0 / 0 would be a NaN and 5 / 0 an infinity; neither is searched.
  const Candidate zero = searched({0, 5}, 0);
  EXPECT_EQ(zero.solutions, 2) << "0 * 5 and 0 / 5";
  const Candidate zeros = searched({0, 0}, 0);
  EXPECT_EQ(zeros.solutions, 4) << "0 + 0, 0 - 0, 0 - 0, 0 * 0; no 0 / 0";
  Candidate none;
  none.goal = 0;
  none.Find(0);
  none.Find(5);
  EXPECT_EQ(none.solutions, 0);
}

}  // namespace

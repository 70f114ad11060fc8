#pragma once
// The puzzle being made and the exhaustive arithmetic search that proves it solvable.
//
// The search works on single-precision floats in place and counts every ordered evaluation
// path (pair, then operation, at every level) that ends within 1e-6 of the goal; commutative
// duplicates count separately. The ladder's thresholds are measured in this count, so its
// rounding is part of the game: (3, 3, 8, 8) has no path to 24, because 8 / (3 - 8 / 3) is
// 24.000006 in single precision. The library is built with floating-point contraction off
// and without fast-math so every platform rounds each operation the same way.

#include <array>
#include <cstdint>

namespace timegen {

inline constexpr int kMaxNumbers = 4;

struct Candidate {
  std::array<float, kMaxNumbers> numbers{};  // first, second, third, fourth; whole numbers
  int32_t goal = 0;                          // the goal candidate
  bool found = false;                        // some path reached the goal
  bool accepted = false;                     // passed the rules of its ladder step
  int32_t solutions = 0;                     // paths that reached the goal

  // Searches numbers[0..n-1]: for every pair i < j, the results a + b, a - b, b - a, a * b,
  // a / b (b != 0) and b / a (a != 0) in that order, each searched with n - 1 numbers. A
  // single number is a path's end. Leaves `numbers` as it found them; allocates nothing.
  // n outside 1..kMaxNumbers searches nothing.
  void Find(int n);

  // Whether some path reaches the goal without passing through 0. A board cannot follow a
  // path through 0 (a card whose value becomes 0 leaves its cell), so a candidate whose every
  // path does, such as (8, 8, 6, 6) to 6, cannot be won by swipes although Find counts it.
  // Stops at the first such path; leaves `numbers` as it found them.
  bool hasPathAvoidingZero(int n);

  void clearSearch() {
    found = false;
    accepted = false;
    solutions = 0;
  }
};

}  // namespace timegen

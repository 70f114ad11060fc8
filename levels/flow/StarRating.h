#pragma once
// Stars for a won level: the par is the length of its stored solution.

namespace levels {

// Three stars at or below the par, two for one or two moves over it, one beyond.
constexpr int starRating(int steps, int par) {
  if (steps <= par) return 3;
  if (steps <= par + 2) return 2;
  return 1;
}

}  // namespace levels

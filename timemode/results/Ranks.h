#pragma once
// The rank of a finished time game and the pace of its results screen, by the puzzle counter
// N at time up (the unsolved puzzle the clock ran out on; N - 1 were solved).

namespace timeresults {

struct Rank {
  int index;          // 0 B, 1 A, 2 S, 3 SS, 4 SSS, 5 X (the praise table's order)
  const char* text;   // what analytics records
  const char* badge;  // the stamp on the results
  float countUp;      // g: seconds the solved count takes to count up, after the first second
};

constexpr Rank rankFor(int counter) {
  if (counter <= 6) return {0, "B", "rateb.png", 1};
  if (counter <= 11) return {1, "A", "ratea.png", 2};
  if (counter <= 16) return {2, "S", "rates.png", 2.5f};
  if (counter <= 21) return {3, "SS", "ratess.png", 3};
  if (counter <= 26) return {4, "SSS", "ratesss.png", 3};
  return {5, "X", "ratex.png", 3};
}

// When count-up step i of 0 .. counter - 1 shows i, in seconds from the results' start.
constexpr float countUpTime(int i, int counter, float countUp) {
  if (counter <= 1) return 1;
  return 1 + countUp * static_cast<float>(i) / static_cast<float>(counter - 1);
}

}  // namespace timeresults

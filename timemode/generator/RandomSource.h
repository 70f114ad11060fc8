#pragma once
// The random source of the puzzle maker: uniform 32-bit values, reduced by the maker with a
// remainder or a bit mask. One source is handed to the maker; the game seeds it from the
// system, tools and tests from a fixed seed so a run can be repeated.

#include <cstdint>

namespace timegen {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual uint32_t next() = 0;  // a fresh uniform 32-bit value on every call
};

// PCG32 (64-bit state, 32-bit output): fast, small and the same on every platform.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed);
  static SeededRandom fromSystem();  // seeded from the system's entropy source
  uint32_t next() override;

 private:
  uint64_t state_ = 0;
};

}  // namespace timegen

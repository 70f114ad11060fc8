#pragma once
// A 64-bit FNV-1a digest of everything one frame draws (textures, corners, tints, clips), so
// the browser backend can tell a still screen from a moving one without comparing pixels.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qe::web {

class FrameHash {
 public:
  void reset() { value_ = kOffset; }
  void add(std::uint32_t word) {
    for (int i = 0; i < 4; ++i) {
      value_ ^= (word >> (8 * i)) & 0xFFu;
      value_ *= kPrime;
    }
  }
  void addFloats(const float* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      std::uint32_t bits = 0;
      std::memcpy(&bits, &values[i], sizeof bits);
      add(bits);
    }
  }
  std::uint64_t value() const { return value_; }

 private:
  static constexpr std::uint64_t kOffset = 14695981039346656037ull;
  static constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t value_ = kOffset;
};

}  // namespace qe::web

/*
 * Draws 32-bit values from the system source until a seed is set, then from one shared Mersenne
 * Twister, whose sequence depends only on the seed.
 */
#include "board/Random.h"

#include <cstdlib>
#include <optional>
#include <random>

#if defined(__EMSCRIPTEN__)
#include <unistd.h>
#endif

namespace {

std::optional<std::mt19937>& seeded() {
  static std::optional<std::mt19937> generator;
  return generator;
}

std::uint32_t systemRandom() {
#if defined(__EMSCRIPTEN__)
  // The browser build's C library has no arc4random; getentropy is crypto.getRandomValues.
  std::uint32_t value = 0;
  getentropy(&value, sizeof value);
  return value;
#else
  return ::arc4random();
#endif
}

}  // namespace

std::uint32_t randomUint32() {
  if (auto& g = seeded()) return static_cast<std::uint32_t>((*g)());
  return systemRandom();
}

// Seeding again replaces the generator, so the same seed restarts its sequence.
void seedRandom(std::uint32_t seed) { seeded().emplace(seed); }

#include "board/Random.h"

#include <cstdlib>
#include <optional>
#include <random>

namespace {

std::optional<std::mt19937>& seeded() {
  static std::optional<std::mt19937> generator;
  return generator;
}

}  // namespace

std::uint32_t randomUint32() {
  if (auto& g = seeded()) return static_cast<std::uint32_t>((*g)());
  return ::arc4random();
}

void seedRandom(std::uint32_t seed) { seeded().emplace(seed); }

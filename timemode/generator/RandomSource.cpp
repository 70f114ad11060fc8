/*
 * Steps a 64-bit state by a multiply and an add modulo 2^64 and scrambles the old state into 32
 * bits, so equal seeds give equal sequences.
 */
#include "timemode/generator/RandomSource.h"

#include <random>

namespace timegen {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005u;
constexpr uint64_t kIncrement = 1442695040888963407u;  // odd: every state is visited

}  // namespace

SeededRandom::SeededRandom(uint64_t seed) {
  next();
  state_ += seed;
  next();
}

SeededRandom SeededRandom::fromSystem() {
  std::random_device device;
  const uint64_t high = device();
  return SeededRandom((high << 32) ^ device());
}

uint32_t SeededRandom::next() {
  const uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
  const auto rotation = static_cast<uint32_t>(old >> 59);
  // The mask turns a left shift of 32, undefined for a 32-bit value, into 0 when rotation is 0.
  return (xorshifted >> rotation) | (xorshifted << ((32u - rotation) & 31u));
}

}  // namespace timegen

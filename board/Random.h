#pragma once
// The game's one source of uniform 32-bit random values, reduced by the caller with a remainder
// or a mask. They come from the system's generator, or, once seedRandom() has been called
// (`qarnel --seed N`, tests), from a fixed sequence, so a replayed session draws the same.

#include <cstdint>

std::uint32_t randomUint32();
void seedRandom(std::uint32_t seed);

#pragma once
// The puzzle maker draws from the game's one random source (board/Random.h), so
// `qarnel --seed N` fixes the time-mode puzzles too.

#include <cstdint>

#include "board/Random.h"
#include "timemode/generator/RandomSource.h"

namespace timemode {

class GameRandom final : public timegen::RandomSource {
 public:
  uint32_t next() override { return randomUint32(); }
};

}  // namespace timemode

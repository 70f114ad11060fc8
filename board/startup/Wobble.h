#pragma once
// The wobble of a card or operator icon: four variants of six small moves and turns, each
// ending where and at the angle it started.

#include <vector>

#include "engine/Types.h"

namespace qe {
class Action;
}

namespace wobble {

inline constexpr int kVariants = 4;
inline constexpr float kStep = 0.08f;  // seconds per move

// The six steps of variant k (0..3; other values read 0), each a move and a turn together.
std::vector<qe::Ptr<qe::Action>> cycleSteps(int k);

}  // namespace wobble

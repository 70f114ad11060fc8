/*
 * Turns one row of a fixed table into engine actions, one per step, returned in playing order. At
 * 0.08 s a step, a cycle lasts 0.48 s.
 */
#include "board/startup/Wobble.h"

#include <array>

#include "engine/actions/Actions.h"

namespace wobble {
namespace {

struct Step {
  qe::Vec2 move;
  float degrees;
};
// Each row must sum to zero or the card drifts: in the first, x runs -2, 2, 0, -2, 2, 0 and the
// angle -4, 4, 0, -4, 4, 0.
constexpr std::array<std::array<Step, 6>, kVariants> kCycles{{
    {{{{-2, 2}, -4}, {{4, 0}, 8}, {{-2, -2}, -4}, {{-2, -2}, -4}, {{4, 0}, 8}, {{-2, 2}, -4}}},
    {{{{-2, -2}, -4}, {{4, 0}, 8}, {{-2, 2}, -4}, {{-2, 2}, -4}, {{4, 0}, 8}, {{-2, -2}, -4}}},
    {{{{2, 2}, 4}, {{-4, 0}, -8}, {{2, -2}, 4}, {{2, -2}, 4}, {{-4, 0}, -8}, {{2, 2}, 4}}},
    {{{{2, -2}, 4}, {{-4, 0}, -8}, {{2, 2}, 4}, {{2, 2}, 4}, {{-4, 0}, -8}, {{2, -2}, 4}}},
}};

}  // namespace

std::vector<qe::Ptr<qe::Action>> cycleSteps(int k) {
  const auto& cycle = kCycles[static_cast<std::size_t>(k >= 0 && k < kVariants ? k : 0)];
  std::vector<qe::Ptr<qe::Action>> steps;
  steps.reserve(cycle.size() + 1);
  for (const Step& s : cycle) {
    steps.push_back(qe::Spawn::create(qe::MoveBy::create(kStep, s.move),
                                      qe::RotateBy::create(kStep, s.degrees)));
  }
  return steps;
}

}  // namespace wobble

#include "timemode/generator/Ladder.h"

namespace timegen {

LadderStep ladderStep(int32_t counter) {
  LadderStep step;
  if (counter <= 2) step.minSolutions = 5;
  if (counter >= 5) step.centre = Centre::kOpen;
  step.opensRotationChannel = counter == 5;
  if (counter >= 10) step.corner = CornerCard::kFunction;
  if (counter >= 15) {
    step.numbers = 4;
    step.corner = CornerCard::kFourthNumber;
    step.noThreeEqual = true;
    step.minSolutions = counter <= 19 ? 25 : 1;
  }
  if (counter >= 20) step.excludes8And24 = true;
  if (counter >= 25) {
    step.operatorExchange = true;
    step.maxSolutions = counter <= 29 ? 47 : 29;
  }
  return step;
}

namespace {

bool threeEqual(const Candidate& candidate) {
  int32_t values[kMaxNumbers];
  for (int i = 0; i < kMaxNumbers; ++i) values[i] = static_cast<int32_t>(candidate.numbers[i]);
  // Among four values, three are equal exactly when one of them equals two of the others.
  for (int i = 0; i < kMaxNumbers; ++i) {
    int same = 0;
    for (int j = 0; j < kMaxNumbers; ++j) same += (j != i && values[j] == values[i]) ? 1 : 0;
    if (same >= 2) return true;
  }
  return false;
}

}  // namespace

bool passesStep(const LadderStep& step, const Candidate& candidate) {
  const int32_t count = candidate.solutions;
  // Every step needs a path to the goal, also the ones the table calls "any".
  if (count < 1 || count < step.minSolutions || count > step.maxSolutions) return false;
  if (step.excludes8And24 && (count == 8 || count == 24)) return false;
  if (step.noThreeEqual && threeEqual(candidate)) return false;
  return true;
}

}  // namespace timegen

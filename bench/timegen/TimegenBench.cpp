// timegen_bench [--puzzles K] [--seed S]: makes K puzzles (default 100000) at each step of the
// time-mode ladder and prints, per step, the median, 99th percentile and maximum time to make
// one puzzle and lay it on a board, with the attempts the slowest puzzle took. The game makes a
// puzzle inside one frame, so the maximum must stay far below a frame (16.7 ms).
//
// Wall time includes whatever the system did meanwhile (another process scheduled on the core
// shows as a spike of milliseconds); the thread's CPU time does not, so both are shown.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "timemode/generator/PuzzleMaker.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Step {
  const char* name;
  int32_t counter;  // -1: the first puzzle of a game
};

constexpr Step kSteps[] = {{"first", -1}, {"N=0", 0},   {"N=3", 3},      {"N=5", 5},
                           {"N=10", 10},  {"N=15", 15}, {"N=20", 20},    {"N=25", 25},
                           {"N=30", 30},  {"N=40", 40}, {"N=1000", 1000}};

double microseconds(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// This thread's CPU time in microseconds.
double cpuMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Percentiles {
  double median, p99, max;
};

Percentiles percentilesOf(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const auto at = [&](double q) {
    return times[std::min(times.size() - 1, static_cast<size_t>(q * double(times.size())))];
  };
  return {at(0.5), at(0.99), times.back()};
}

bool parseCount(const char* text, uint64_t& value) {
  char* end = nullptr;
  const unsigned long long parsed = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0' || text[0] == '-') return false;
  value = parsed;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t puzzles = 100000;
  uint64_t seed = 1;
  for (int i = 1; i < argc; i += 2) {  // options and their values
    const std::string_view arg = argv[i];
    uint64_t* target = arg == "--puzzles" ? &puzzles : arg == "--seed" ? &seed : nullptr;
    if (target == nullptr || i + 1 >= argc || !parseCount(argv[i + 1], *target) ||
        (target == &puzzles && puzzles == 0)) {
      std::fprintf(stderr, "usage: timegen_bench [--puzzles K (1 or more)] [--seed S]\n");
      return 2;
    }
  }

  std::printf("%-8s | %-29s | %-29s | %s\n", "", "wall time, us", "thread CPU time, us",
              "attempts");
  std::printf("%-8s | %9s %9s %9s | %9s %9s %9s | %6s %6s %9s\n", "step", "median", "p99", "max",
              "median", "p99", "max", "mean", "max", "of slowest");
  std::vector<double> wall(puzzles), cpu(puzzles);
  for (const Step& step : kSteps) {
    timegen::SeededRandom random(seed);
    rules::Board board = timegen::startingBoard();
    uint64_t attempts = 0;
    uint32_t mostAttempts = 0;
    uint32_t attemptsOfSlowest = 0;
    double slowest = -1;
    for (uint64_t k = 0; k < puzzles; ++k) {
      const double cpuStarted = cpuMicroseconds();
      const auto started = Clock::now();
      const timegen::PuzzlePlan plan =
          step.counter < 0 ? timegen::makeFirstPuzzle(random)
                           : timegen::makeNextPuzzle(step.counter, false, false, random);
      timegen::applyPlan(plan, board);
      wall[k] = microseconds(Clock::now() - started);
      cpu[k] = cpuMicroseconds() - cpuStarted;
      attempts += plan.attempts;
      mostAttempts = std::max(mostAttempts, plan.attempts);
      if (cpu[k] > slowest) {
        slowest = cpu[k];
        attemptsOfSlowest = plan.attempts;
      }
    }
    const Percentiles w = percentilesOf(wall);
    const Percentiles c = percentilesOf(cpu);
    std::printf("%-8s | %9.2f %9.2f %9.2f | %9.2f %9.2f %9.2f | %6.2f %6u %9u\n", step.name,
                w.median, w.p99, w.max, c.median, c.p99, c.max, double(attempts) / double(puzzles),
                mostAttempts, attemptsOfSlowest);
  }
  return 0;
}

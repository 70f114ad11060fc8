#pragma once
// A time game on the whole scene: started as the title's button starts it, its puzzles won
// with the solver's shortest swipes, its clock run down on the virtual clock.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "board/Random.h"
#include "board/rules/Board.h"
#include "engine/Label.h"
#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/SavedKeys.h"
#include "tests/levels/flow/FlowRunner.h"
#include "tools/qarnel-tool/Solver.h"

namespace timetest {

// A returning player whose best time game solved `best` puzzles.
inline auto playerWithBest(int best) {
  return [best](qe::SettingsStore& store) {
    flowtest::player(0)(store);
    settings::setEncipheredInt(&store, settings::keys::kBestN, best);
  };
}

class TimeGame : public flowtest::FlowRunner {
 public:
  // Every game draws from a fixed seed, so each test plays the same puzzles every run.
  explicit TimeGame(int best = 0, std::uint32_t seed = 2024) : FlowRunner(playerWithBest(best)) {
    seedRandom(seed);
  }

  // Presses the time-mode button; returns when the clock runs and Home is awake (3.25 s).
  double start() {
    const double at = runner.now();
    scene->calltimemode();
    runner.advance(3.25);
    return at;
  }

  TimeModeState& tm() { return scene->timeMode; }

  qe::Label* clockLabel() const { return scene->getChildByTag<qe::Label>(tags::kClockLabel); }
  std::string clockText() const {
    const qe::Label* label = clockLabel();
    return label != nullptr ? label->getString() : std::string();
  }

  // Wins the puzzle in play by the solver's shortest swipes; the time of the winning touch.
  // `beforeLast` runs just before the winning swipe.
  double solve(const std::function<void()>& beforeLast = {}) {
    const qtool::SolveResult r = qtool::solveBoard(scene->board.core, scene->board.goal, 24);
    EXPECT_TRUE(r.solved) << "goal " << scene->board.goal;
    if (!r.solved || r.firstOptimal.empty()) return runner.now();
    const std::string& moves = r.firstOptimal;
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) swipe(moves[i] - '0');
    if (beforeLast) beforeLast();
    return stroke(moves.back() - '0');
  }

  // After a win: the success step at 0.6 s, the next puzzle's cards 2.45 s after it.
  void awaitNextPuzzle(double win) { runner.runUntil(win + 0.6 + 2.45 + 0.05); }

  // The clock set to `ticks` and run until the frame that handles time up.
  void runOut(int ticks) {
    tm().clock = ticks;
    runner.runFrames(static_cast<unsigned>(ticks) + 1);
  }

  int count(const std::string& file, double since) const {
    return static_cast<int>(playedAt(file, since).size());
  }
  bool hasNode(const char* name) const { return scene->getChildByName(name) != nullptr; }
  std::string labelText(const char* name) const {
    const auto* label = dynamic_cast<const qe::Label*>(scene->getChildByName(name));
    return label != nullptr ? label->getString() : std::string("<none>");
  }
  int best() { return enciphered(settings::keys::kBestN); }
};

// The Number Cards on a 3 x 3 board.
inline int numberCards(const rules::Board& b) {
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) n += b.card(i, j).hasValue() ? 1 : 0;
  }
  return n;
}

}  // namespace timetest

// What the stored-solution replay test costs: one headless frame of the game scene with a level
// board on it, and every level's stored solution played through the scene with finger strokes,
// reported as virtual seconds played per second of wall time ("x real time").

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/LevelLauncher.h"
#include "app/MainScene.h"
#include "bench/ReturningPlayer.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/store/MemoryMedium.h"
#include "engine/store/SettingsStore.h"
#include "host/FakeHost.h"
#include "levels/table/LevelTable.h"
#include "shell/host/HostBridge.h"
#include "shell/settings/SavedKeys.h"

namespace {

// The built asset folder and the committed sources, as the tests find them (unless the caller
// chose others); set before any backend reads them.
const bool kAssetsChosen = [] {
  setenv("QARNEL_SOURCE_DIR", QARNEL_BENCH_SOURCE_DIR, 0);
  setenv("QARNEL_ASSET_DIR", QARNEL_BENCH_ASSET_DIR, 0);
  return true;
}();

// The scene as the replay test builds it: settings in memory, a fake host, guides and tips
// seen.
struct Game {
  qe::SettingsStore store{std::make_unique<qe::MemoryMedium>()};
  host::FakeHost host;
  qe::HeadlessRunner runner;
  MainScene* scene = nullptr;

  Game() {
    host.setClock([this] { return runner.now(); });
    hostbridge::setHost(&host);
    runner.director().setSettingsStore(&store);
    bench::seenEveryGuideAndTip(store);
    runner.runWithScene(MainScene::createScene());
    scene = MainScene::getMain();
    runner.runFrames(1);
  }
  ~Game() {
    runner.director().setSettingsStore(nullptr);
    hostbridge::setHost(nullptr);
  }

  // The level opened at once as `qarnel --level` opens it (the title logo goes, the board, its
  // saved start, the HUD and the arrows come), with no frame run.
  void beginLevel(int level) { levellauncher::open(*scene, {.level = level}); }

  void startLevel(int level) {
    beginLevel(level);
    runner.advance(0.5);
  }

  void swipe(int direction) {
    const qe::Vec2 from(540, 1500);
    qe::Vec2 to = from;
    switch (direction) {
      case 1: to.y += 300; break;
      case 2: to.y -= 300; break;
      case 3: to.x -= 300; break;
      default: to.x += 300; break;
    }
    runner.stroke(from, to, 4);
    runner.advance(0.3);
  }

  // Plays `level`'s stored solution as the replay test does; false when it was not won.
  bool replay(int level) {
    startLevel(level);
    scene->performstartup();
    runner.advance(0.6);
    for (char c : levels::findLevel(level)->solution) swipe(c - '0');
    return !store.getBool(settings::keys::kIsStart);
  }
};

// Nodes in the tree.
int countNodes(const qe::Node& n) {
  int count = 1;
  for (const auto& child : n.getChildren()) count += countNodes(*child);
  return count;
}

// What a frame's walk meets below `n`, a node it calls: the nodes it calls (drawn ones, and
// hidden ones whose visit has work while hidden: a label menu item keeps its size), and the
// hidden children of drawn nodes, which it turns away without reading them.
struct WalkCount {
  int called = 0;
  int turnedAway = 0;
};
void countWalk(const qe::Node& n, WalkCount& count) {
  ++count.called;
  if (!n.isVisible()) return;
  for (const auto& child : n.getChildren()) {
    if (child->isVisible() || dynamic_cast<const qe::MenuItemLabel*>(child.get()) != nullptr) {
      countWalk(*child, count);
    } else {
      ++count.turnedAway;
    }
  }
}

// One frame of the scene with level 80's board laid out and idle.
void BM_LevelBoardFrame(benchmark::State& state) {
  Game game;
  game.startLevel(80);
  game.runner.advance(1.0);
  for (auto _ : state) game.runner.runFrames(1);
  state.counters["quads"] = static_cast<double>(game.runner.backend().lastFrame().size());
  WalkCount walk;
  countWalk(*game.runner.scene(), walk);
  state.counters["nodes"] = countNodes(*game.runner.scene());
  state.counters["visited_nodes"] = walk.called;
  state.counters["hidden_children"] = walk.turnedAway;
}
BENCHMARK(BM_LevelBoardFrame);

// Every level's solution, each on a fresh scene as the replay test plays it; with the argument
// 0, every frame walks the whole scene instead of copying what did not change.
void BM_ReplayAllSolutions(benchmark::State& state) {
  double played = 0;
  int lost = 0;
  for (auto _ : state) {
    for (int level = 1; level <= 160; ++level) {
      Game game;
      game.runner.director().setCopiesUnchangedDrawing(state.range(0) != 0);
      if (!game.replay(level)) ++lost;
      played += game.runner.now();
    }
  }
  if (lost > 0) state.SkipWithError("a stored solution did not win");
  state.counters["x_real_time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
  state.counters["virtual_s"] = played / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReplayAllSolutions)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Building the scene with its whole loading step, its first frame, and tearing it down: what
// every replayed level pays before and after its solution.
void BM_SceneBuildAndTearDown(benchmark::State& state) {
  for (auto _ : state) {
    Game game;
    benchmark::DoNotOptimize(game.scene);
  }
}
BENCHMARK(BM_SceneBuildAndTearDown)->Unit(benchmark::kMillisecond);

// Starting a level on a built scene as the replay does (board, saved start, arrows, start-up
// actions), one frame each, going through every level in turn.
void BM_LevelStart(benchmark::State& state) {
  Game game;
  int level = 0;
  for (auto _ : state) {
    level = level % 160 + 1;
    game.beginLevel(level);
    game.scene->performstartup();
    game.runner.runFrames(1);
  }
}
BENCHMARK(BM_LevelStart)->Unit(benchmark::kMicrosecond);

}  // namespace

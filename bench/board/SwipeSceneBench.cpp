// One swipe on the scene as the dispatcher runs it, and the frames of its animation.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/AppDelegate.h"
#include "app/MainScene.h"
#include "app/SampleBoard.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/store/MemoryMedium.h"
#include "engine/store/SettingsStore.h"

namespace {

struct Game {
  qe::HeadlessRunner runner;
  qe::SettingsStore store{std::make_unique<qe::MemoryMedium>()};
  AppDelegate app;
  MainScene* scene = nullptr;
  Game() {
    runner.director().setSettingsStore(&store);
    runner.launch(app);
    scene = MainScene::getMain();
    sampleboard::open(*scene);
    runner.advance(0.5);
  }
  ~Game() { runner.director().setSettingsStore(nullptr); }
};

// A lone card bouncing up and down in a 5 x 5 grid full of other cards that cannot move:
// every swipe moves exactly one card, and all 25 cells are looked at.
void layOutBusyBoard(MainScene& scene) {
  rules::Board b(5, 5);
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      if (i == 0) continue;
      b.card(i, j).setNumber(i * 10 + j);
      b.card(i, j).setLock(true);
    }
  }
  b.card(0, 0).setNumber(7);
  scene.setBoard(b, 99999);
  scene.savea(0);
  scene.showarr();
}

void BM_MoveOnTheScene(benchmark::State& state) {
  Game game;
  layOutBusyBoard(*game.scene);
  game.runner.advance(0.5);
  bool up = true;
  for (auto _ : state) {
    const bool moved = up ? game.scene->moveUp() : game.scene->moveDown();
    benchmark::DoNotOptimize(moved);
    game.scene->countdown();
    game.scene->board.moving = false;
    up = !up;
  }
}
BENCHMARK(BM_MoveOnTheScene);

// A move and the 15 frames of its animation, drawn on the headless backend.
void BM_MoveAndItsFrames(benchmark::State& state) {
  Game game;
  layOutBusyBoard(*game.scene);
  game.runner.advance(0.5);
  bool up = true;
  for (auto _ : state) {
    benchmark::DoNotOptimize(up ? game.scene->moveUp() : game.scene->moveDown());
    game.runner.runFrames(15);
    up = !up;
  }
}
BENCHMARK(BM_MoveAndItsFrames);

}  // namespace

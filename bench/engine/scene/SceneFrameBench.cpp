// One headless frame of a scene shaped like the game's (screens of sprites and labels, most of
// them hidden or parked off screen), and one finger going down through many listeners.

#include <benchmark/benchmark.h>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/headless/HeadlessRunner.h"

namespace {

using namespace qe;

// `screens` containers of 40 sprites, each with a label child; all but one screen hidden.
Ptr<Scene> buildScene(int screens) {
  auto scene = Scene::create();
  for (int s = 0; s < screens; ++s) {
    auto screen = Node::create();
    screen->setVisible(s == 0);
    for (int i = 0; i < 40; ++i) {
      auto sprite = Sprite::create("cardb1.png");
      sprite->setPosition(static_cast<float>(100 + (i % 5) * 200), static_cast<float>(200 + (i / 5) * 200));
      sprite->setRotation(static_cast<float>(i));
      auto label = Label::createWithTTF(std::to_string(i), "Nanami-Thin.otf", 60);
      label->setPosition(80, 80);
      sprite->addChild(label, 15);
      screen->addChild(sprite);
    }
    scene->addChild(screen);
  }
  return scene;
}

void BM_HeadlessFrame(benchmark::State& state) {
  HeadlessRunner runner;
  runner.runWithScene(buildScene(static_cast<int>(state.range(0))));
  for (auto _ : state) runner.runFrames(1);
  state.counters["nodes"] = static_cast<double>(state.range(0) * 80);
}
BENCHMARK(BM_HeadlessFrame)->Arg(1)->Arg(10)->Arg(25);

void BM_TouchBeganThroughListeners(benchmark::State& state) {
  HeadlessRunner runner;
  auto scene = buildScene(10);
  runner.runWithScene(scene);
  auto& dispatcher = runner.director().getEventDispatcher();
  int claims = 0;
  for (const auto& screen : scene->getChildren()) {
    for (const auto& sprite : screen->getChildren()) {
      auto l = EventListenerTouchOneByOne::create();
      l->onTouchBegan = [&claims](Touch*, Event*) {
        ++claims;
        return false;
      };
      dispatcher.addEventListenerWithSceneGraphPriority(l, sprite.get());
    }
  }
  int id = 0;
  for (auto _ : state) {
    dispatcher.dispatchTouch(id, TouchPhase::Began, {500, 500}, scene.get());
    dispatcher.dispatchTouch(id, TouchPhase::Ended, {500, 500}, scene.get());
    ++id;
  }
  benchmark::DoNotOptimize(claims);
}
BENCHMARK(BM_TouchBeganThroughListeners);

}  // namespace

// 1000 nodes, each running a looping chain of eased moves, scales and a call-back: what one
// frame of ActionManager::update costs. The game has at most a few hundred animated nodes
// (25 cells in four layers, 100 burst stars), so this is a generous ceiling.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Node.h"
#include "engine/actions/Actions.h"

namespace qe {
namespace {

constexpr int kNodes = 1000;
constexpr float kFrame = 1.0f / 60.0f;

Ptr<Action> busyChain(int& calls) {
  return Sequence::create(EaseIn::create(MoveBy::create(0.25f, {10, 0}), 2),
                          EaseOut::create(ScaleTo::create(0.1f, 1.2f), 2),
                          EaseInOut::create(MoveBy::create(0.25f, {-10, 0}), 3),
                          ScaleTo::create(0.1f, 1.0f), CallFunc::create([&calls] { ++calls; }));
}

void BM_ActionManagerUpdate(benchmark::State& state) {
  ActionManager manager;
  std::vector<Ptr<Node>> nodes;
  int calls = 0;
  for (int i = 0; i < kNodes; ++i) {
    nodes.push_back(Node::create());
    manager.addAction(RepeatForever::create(busyChain(calls)), nodes.back().get(), false);
  }
  // Spread the nodes over the loop so every frame has parts ending and call-backs firing.
  for (int i = 0; i < 42; ++i) manager.update(kFrame);
  for (auto _ : state) manager.update(kFrame);
  benchmark::DoNotOptimize(calls);
  state.counters["nodes"] = kNodes;
}
BENCHMARK(BM_ActionManagerUpdate)->Unit(benchmark::kMicrosecond);

// Building and starting one swipe's worth of actions per node (a slide and a pop), the work
// a move does for every card it animates.
void BM_StartMoveActions(benchmark::State& state) {
  ActionManager manager;
  std::vector<Ptr<Node>> nodes;
  for (int i = 0; i < kNodes; ++i) nodes.push_back(Node::create());
  for (auto _ : state) {
    for (const auto& n : nodes) {
      manager.addAction(Sequence::create(EaseIn::create(MoveBy::create(0.25f, {0, 160}), 2), Hide::create()),
                        n.get(), false);
      manager.addAction(Sequence::create(DelayTime::create(0.25f), ScaleTo::create(0.1f, 1.2f),
                                         ScaleTo::create(0.1f, 1.0f)),
                        n.get(), false);
    }
    state.PauseTiming();
    manager.removeAllActions();
    state.ResumeTiming();
  }
  state.counters["nodes"] = kNodes;
}
BENCHMARK(BM_StartMoveActions)->Unit(benchmark::kMicrosecond);

// Stopping the actions of 1000 nodes one node at a time, as removing a board with cleanup does.
void BM_StopActionsNodeByNode(benchmark::State& state) {
  ActionManager manager;
  std::vector<Ptr<Node>> nodes;
  for (int i = 0; i < kNodes; ++i) nodes.push_back(Node::create());
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& n : nodes) manager.addAction(RepeatForever::create(RotateBy::create(1, 90)), n.get(), false);
    state.ResumeTiming();
    for (const auto& n : nodes) manager.removeAllActionsFromTarget(n.get());
  }
  state.counters["nodes"] = kNodes;
}
BENCHMARK(BM_StopActionsNodeByNode)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qe

// Swipes per second on a 3 x 3 board of every card kind: the cost a solver pays per edge.
#include <benchmark/benchmark.h>

#include <unordered_set>
#include <vector>

#include "board/rules/BoardKey.h"
#include "board/rules/Swipe.h"

namespace {

using namespace rules;

// Rows from the top: "4#2 3c1 Sq" / "B 5L 2" / "D 1/3 6c1", a Color Area, a Rotation Channel
// and a One-Side Channel under them.
Board mixedBoard() {
  Board b(3, 3);
  b.card(0, 2).setall(4, 0, 0, 0, 0, 2);
  b.card(1, 2).setall(3, 0, 0, 1, 0);
  b.card(2, 2).setall(0, 0, 0, 0, kRunSquare);
  b.card(0, 1).setall(0, 1, 0, 0, 0);
  b.card(1, 1).setall(5, 0, 1, 0, 0);
  b.card(2, 1).setall(2, 0, 0, 0, 0);
  b.card(0, 0).setall(0, 0, 0, 0, kRunDelete);
  b.card(1, 0).setFenshu(1, 3);
  b.card(2, 0).setall(6, 0, 0, 1, 0);
  b.background(0, 2).setBGColor(1);
  b.background(1, 1).setBGfx(kChannelVertical, 1);
  b.background(2, 0).setBGfx(kChannelHorizontal);
  return b;
}

// What a search pays for copying a position before it swipes (the board is about 2 KB).
void BM_CopyBoard(benchmark::State& state) {
  const Board start = mixedBoard();
  for (auto _ : state) {
    Board b = start;
    benchmark::DoNotOptimize(b);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CopyBoard);

// Copy the position and play one swipe on it, directions in turn: one edge of a search.
void BM_PlaySwipe(benchmark::State& state) {
  const Board start = mixedBoard();
  int direction = 0;
  for (auto _ : state) {
    Board b = start;
    benchmark::DoNotOptimize(playSwipe(b, direction % 4 + 1));
    benchmark::DoNotOptimize(b);
    ++direction;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlaySwipe);

// The scene's call: the swipe with its list of events.
void BM_ApplySwipeWithEvents(benchmark::State& state) {
  const Board start = mixedBoard();
  int direction = 0;
  for (auto _ : state) {
    Board b = start;
    SwipeOutcome out = applySwipe(b, direction % 4 + 1);
    benchmark::DoNotOptimize(out);
    ++direction;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ApplySwipeWithEvents);

void BM_EncodeBoard(benchmark::State& state) {
  const Board b = mixedBoard();
  BoardKey key;
  for (auto _ : state) {
    encodeBoard(b, key);
    benchmark::DoNotOptimize(key.bytes.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncodeBoard);

// A breadth-first search over every position reachable from the board: swipe, encode, look up.
void BM_BreadthFirstExpansion(benchmark::State& state) {
  const Board start = mixedBoard();
  int64_t swipes = 0;
  for (auto _ : state) {
    std::unordered_set<BoardKey> visited{encodeBoard(start)};
    std::vector<Board> frontier{start}, next;
    BoardKey key;
    while (!frontier.empty()) {
      next.clear();
      for (const Board& b : frontier) {
        for (int d = kUp; d <= kRight; ++d) {
          Board n = b;
          ++swipes;
          if (!playSwipe(n, d)) continue;
          encodeBoard(n, key);
          if (visited.insert(key).second) next.push_back(n);
        }
      }
      frontier.swap(next);
    }
    state.counters["positions"] = double(visited.size());
  }
  state.SetItemsProcessed(swipes);
}
BENCHMARK(BM_BreadthFirstExpansion);

}  // namespace

#include "tools/qarnel-tool/Solver.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/rules/BoardKey.h"
#include "board/rules/Swipe.h"

namespace qtool {
namespace {

// One board of the current layer: how many shortest sequences reach it and the smallest one.
struct Node {
  rules::Board board;
  uint64_t paths = 0;
  std::string firstPath;
};

}  // namespace

SolveResult solveBoard(const rules::Board& start, int32_t goal, int maxDepth) {
  SolveResult result;
  if (rules::isWon(start, goal)) {
    result.solved = true;
    result.optimalCount = 1;
    result.statesVisited = 1;
    return result;
  }

  std::unordered_set<rules::BoardKey> seen;  // every board of the layers searched so far
  seen.insert(rules::encodeBoard(start));
  std::vector<Node> layer{Node{start, 1, {}}};
  rules::BoardKey key;

  for (int depth = 1; depth <= maxDepth && !layer.empty(); ++depth) {
    // Layers are processed in the order their boards were found, directions 1 to 4, so the
    // first sequence to reach a board is its smallest one.
    std::vector<Node> next;
    std::unordered_map<rules::BoardKey, std::size_t> nextIndex;
    for (const Node& node : layer) {
      for (int direction = rules::kUp; direction <= rules::kRight; ++direction) {
        rules::Board board = node.board;
        if (!rules::playSwipe(board, direction)) continue;
        const char digit = static_cast<char>('0' + direction);
        if (rules::isWon(board, goal)) {
          if (!result.solved) {
            result.solved = true;
            result.optimum = depth;
            result.firstOptimal = node.firstPath + digit;
          }
          result.optimalCount += node.paths;
          continue;
        }
        if (result.solved) continue;  // only wins count in the last layer
        rules::encodeBoard(board, key);
        if (seen.contains(key)) continue;
        auto [it, inserted] = nextIndex.try_emplace(key, next.size());
        if (inserted) {
          next.push_back(Node{board, node.paths, node.firstPath + digit});
        } else {
          next[it->second].paths += node.paths;
        }
      }
    }
    if (result.solved) break;
    for (auto& [k, index] : nextIndex) seen.insert(k);
    result.statesVisited = seen.size();
    layer = std::move(next);
    if (depth == maxDepth && !layer.empty()) result.depthExhausted = true;
  }
  result.statesVisited = seen.size();
  return result;
}

}  // namespace qtool

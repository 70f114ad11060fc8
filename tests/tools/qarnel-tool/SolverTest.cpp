/*
 * Holds the solver against a plain enumeration of swipe sequences. For each stored level with a
 * small par both start from the same laid-out board; the solver's optimum sets the length to
 * enumerate, and the count and the first sequence must agree. Small boards written by hand then
 * bring out the other answers: already won, impossible, and cut off by the depth bound.
 */
#include "tools/qarnel-tool/Solver.h"

#include <gtest/gtest.h>

#include "board/rules/Swipe.h"
#include "levels/table/LevelLayout.h"
#include "levels/table/LevelTable.h"
#include "levels/table/StartupActions.h"

namespace qtool {
namespace {

// The rows must be valid notation, since the parse result is used unchecked.
rules::Board fromRows(const char* rows) {
  rules::Board board;
  levels::layOutCells(*levels::parseRows(rows).value, levels::BackgroundGrid{}, board);
  return board;
}

// Every sequence of `length` swipes that moves on each swipe and wins on its last one only.
struct BruteForce {
  uint64_t count = 0;
  std::string first;
};
void enumerate(const rules::Board& board, int32_t goal, int length, std::string& path,
               BruteForce& out) {
  for (int d = rules::kUp; d <= rules::kRight; ++d) {
    rules::Board next = board;
    if (!rules::playSwipe(next, d)) continue;
    path.push_back(static_cast<char>('0' + d));
    const bool won = rules::isWon(next, goal);
    if (static_cast<int>(path.size()) == length) {
      if (won) {
        // Directions are tried in rising order, so the first hit is also the lowest sequence,
        // which firstOptimal has to equal.
        if (out.count == 0) out.first = path;
        ++out.count;
      }
    } else if (!won) {
      enumerate(next, goal, length, path, out);
    }
    // Each push is matched by this pop, so `path` is empty again on return and the caller can
    // reuse it for the next length.
    path.pop_back();
  }
}

TEST(Solver, CountsAgreeWithTryingEverySequence) {
  int checked = 0;
  for (const levels::LevelRecord& record : levels::allLevels()) {
    // Six swipes in four directions are at most 4^6 = 4096 sequences, and each further swipe would
    // multiply that by four.
    if (record.par() > 6) continue;
    rules::Board board;
    levels::layOutLevel(record, board);
    ASSERT_TRUE(levels::performStoredStartupAction(record, board));
    const SolveResult r = solveBoard(board, record.goal, 8);
    ASSERT_TRUE(r.solved) << record.level;
    BruteForce all;
    std::string path;
    enumerate(board, record.goal, r.optimum, path, all);
    EXPECT_EQ(r.optimalCount, all.count) << "level " << record.level;
    EXPECT_EQ(r.firstOptimal, all.first) << "level " << record.level;
    // Nothing shorter wins.
    for (int shorter = 1; shorter < r.optimum; ++shorter) {
      BruteForce none;
      enumerate(board, record.goal, shorter, path, none);
      EXPECT_EQ(none.count, 0u) << "level " << record.level << " length " << shorter;
    }
    ++checked;
  }
  EXPECT_GT(checked, 140);
}

TEST(Solver, WonUnsolvableAndDepthBound) {
  const SolveResult won = solveBoard(fromRows("6 . .|. . .|. . ."), 6, 5);
  EXPECT_TRUE(won.solved);
  EXPECT_EQ(won.optimum, 0);
  EXPECT_EQ(won.optimalCount, 1u);

  // A lone 2 can reach nine cells and never becomes 3: the search runs dry.
  const SolveResult never = solveBoard(fromRows("2 . .|. . .|. . ."), 3, 50);
  EXPECT_FALSE(never.solved);
  EXPECT_FALSE(never.depthExhausted);
  EXPECT_EQ(never.statesVisited, 9u);

  const SolveResult bounded = solveBoard(fromRows("2 . .|. . .|. . 3"), 6, 1);
  EXPECT_FALSE(bounded.solved);
  EXPECT_TRUE(bounded.depthExhausted);
  const SolveResult deeper = solveBoard(fromRows("2 . .|. . .|. . 3"), 6, 8);
  EXPECT_TRUE(deeper.solved);
  EXPECT_EQ(deeper.optimum, 4);  // two swipes to share a row, two to meet
}

}  // namespace
}  // namespace qtool

// Random boards of every size with extreme values, played and undone: under the sanitizers this
// finds any overflow or out-of-range access, and it ties swipes, keys and undo together.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "board/rules/BoardKey.h"
#include "board/rules/History.h"
#include "board/rules/Swipe.h"
#include "tests/board/rules/BoardText.h"

namespace rules {
namespace {

// Draws boards from one generator, so adding or moving a draw changes every value after it.
class RandomBoards {
 public:
  // A seed repeats its boards within one build. Another compiler or standard library may draw
  // others, as neither the distribution's algorithm nor the evaluation order of function arguments
  // is fixed by the language.
  explicit RandomBoards(uint32_t seed) : rng_(seed) {}

  // Both bounds are included.
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // A quarter of the draws are edge values, a quarter are arbitrary 32-bit patterns and half lie
  // in -30..30, where cards combine into readable results.
  int32_t value() {
    // 46341 is the smallest positive number whose square exceeds INT32_MAX, and 65536 squared is
    // 2^32, which wraps to 0 in 32 bits.
    static constexpr int32_t kEdges[] = {INT32_MIN, INT32_MIN + 1, -65536, -1, 1,
                                         2,         65536,         46341,  INT32_MAX};
    switch (pick(0, 3)) {
      case 0: return kEdges[pick(0, 8)];
      case 1: return int32_t(uint32_t(rng_()));
      default: return pick(-30, 30);
    }
  }

  Board board() {
    Board b(pick(1, 5), pick(1, 5));
    for (int d = kUp; d <= kRight; ++d) b.setOperator(d, pick(1, 4));
    for (int c = 0; c < b.columns(); ++c) {
      for (int r = 0; r < b.rows(); ++r) {
        Card& card = b.card(c, r);
        // Kinds 0 to 3 are numbers, 4 a fraction, 5 a function card that may also be a block, 6 a
        // countdown card; 7 to 9 leave the cell empty so that cards have room to move.
        const int kind = pick(0, 9);
        if (kind <= 3) card.setall(value(), 0, pick(0, 5) == 0, pick(0, 3) == 0 ? pick(1, 3) : 0, 0);
        else if (kind == 4) card.setFenshu(value(), value());
        else if (kind == 5) card.setall(0, pick(0, 1), 0, 0, pick(1, 8));
        else if (kind == 6) card.setall(pick(-5, 5), 0, 0, 0, 0, pick(-1, 3));
        Card& bg = b.background(c, r);
        if (pick(0, 3) == 0) bg.setBGColor(pick(1, 3));
        if (pick(0, 3) == 0) bg.setBGfx(pick(1, 2), pick(0, 1));
      }
    }
    return b;
  }

 private:
  std::mt19937 rng_;
};

TEST(RandomPlay, SwipesKeysAndUndoAgree) {
  RandomBoards random(20240611);
  for (int game = 0; game < 400; ++game) {
    Board board = random.board();
    History history;
    int step = 0;
    history.save(board, step);
    // keys[i] holds the board after step i, which is what the undo loop compares against.
    std::vector<BoardKey> keys{encodeBoard(board)};
    for (int move = 0; move < 40; ++move) {
      const int direction = random.pick(1, 4);
      // The copy takes the route without events, which includes the countdowns and channel turns;
      // the board itself takes applySwipe and then afterMove. Both must give the same key.
      Board quiet = board;
      const bool quietMoved = playSwipe(quiet, direction);
      const SwipeOutcome out = applySwipe(board, direction);
      ASSERT_EQ(out.moved, quietMoved);
      ASSERT_LE(out.eventCount, SwipeOutcome::kMaxEvents);
      // A refused swipe is no step: it ticks nothing and saves nothing, so step and keys stay
      // aligned.
      if (!out.moved) continue;
      afterMove(board);
      ASSERT_EQ(encodeBoard(board), encodeBoard(quiet));
      history.save(board, ++step);
      keys.push_back(encodeBoard(board));

      Board decoded;
      ASSERT_TRUE(decodeBoard(keys.back(), decoded));
      ASSERT_EQ(encodeBoard(decoded), keys.back());
    }
    // At most 40 steps are saved per game, far below the 999 slots, so undo must reach step 0.
    while (history.undoFrom(board, step).undone()) {
      --step;
      Board expected;
      ASSERT_TRUE(decodeBoard(keys[size_t(step)], expected));
      ASSERT_EQ(test::cardsOf(board), test::cardsOf(expected)) << "game " << game;
      ASSERT_EQ(test::backgroundsOf(board), test::backgroundsOf(expected)) << "game " << game;
      ASSERT_EQ(encodeBoard(board), keys[size_t(step)]) << "game " << game;
    }
    ASSERT_EQ(step, 0);
  }
}

}  // namespace
}  // namespace rules

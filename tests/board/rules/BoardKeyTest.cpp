// The board encoding: round trips, one attribute changes the key, malformed keys are refused.
#include <gtest/gtest.h>

#include <climits>
#include <unordered_set>

#include "board/rules/BoardKey.h"
#include "board/rules/Swipe.h"
#include "tests/board/rules/BoardText.h"

namespace rules {
namespace {

using test::boardFrom;

// A board with a bit of everything: counter, colour, block, function, fraction, lock, INT32_MIN
// and backgrounds. The text lists the top row first while row 0 is the bottom one, so card(1, 2)
// is "3c1".
Board sample() {
  Board b = boardFrom({"4#2 3c1 .", "B Sq 1/3", "-2147483648 5L D"},
                      {"A1 . .", ". RV .", ". . H"});
  // Moves the operators off their defaults; otherwise resetOperators() in the attribute test would
  // change nothing.
  b.swapOperators(kLeft, kDown);
  return b;
}

// Values outside the levels' ranges take the long form.
Board unusual() {
  Board b = boardFrom({"-70000 . 1/-3", ". 2 .", "5 . 9"});
  // The arguments are number, block, lock, colour, run and count, so this card has colour 7, run
  // 20 and count 5.
  b.card(1, 1).setall(2, 0, 0, 7, 20, 5);
  b.card(2, 0).setCount(-1);
  b.background(0, 0).setBGfx(3, 2);
  b.background(2, 2).setBGColor(-4);
  b.setOperator(kRight, 9);
  return b;
}

TEST(BoardKey, RoundTrips) {
  for (const Board& b : {sample(), unusual(), Board(), Board(5, 5), boardFrom({"7"})}) {
    const BoardKey key = encodeBoard(b);
    // Starts at 2 x 2, so the size of the decoded 3 x 3, 5 x 5 and 1 x 1 boards has to come from
    // the key.
    Board decoded(2, 2);
    ASSERT_TRUE(decodeBoard(key, decoded));
    EXPECT_EQ(encodeBoard(decoded), key);
    EXPECT_EQ(test::cardsOf(decoded), test::cardsOf(b));
    EXPECT_EQ(test::backgroundsOf(decoded), test::backgroundsOf(b));
    EXPECT_EQ(decoded.operators(), b.operators());
    // The text form leaves out B and L on a card with a counter, so the cells are also compared
    // directly.
    for (int c = 0; c < b.columns(); ++c) {
      for (int r = 0; r < b.rows(); ++r) {
        EXPECT_EQ(decoded.card(c, r).save(), b.card(c, r).save());
        EXPECT_EQ(decoded.background(c, r), b.background(c, r));
      }
    }
  }
  Board odd;  // a fraction whose denominator wrapped to INT32_MIN keeps it negative
  odd.card(0, 0).setFenshu(5, INT32_MIN);
  Board decoded;
  ASSERT_TRUE(decodeBoard(encodeBoard(odd), decoded));
  EXPECT_EQ(decoded.card(0, 0).getFenzi(), 5);
  EXPECT_EQ(decoded.card(0, 0).getFenmu(), INT32_MIN);
}

TEST(BoardKey, ALevelSizedBoardIsSmall) { EXPECT_LE(encodeBoard(sample()).bytes.size(), 28u); }

TEST(BoardKey, EveryAttributeChangesTheKey) {
  const BoardKey base = encodeBoard(sample());
  // Each change touches something sample() really holds or lacks: card(0, 2) has the counter,
  // card(1, 0) the lock and card(0, 1) the block.
  const std::function<void(Board&)> changes[] = {
      [](Board& b) { b.card(2, 2).setNumber(1); },
      [](Board& b) { b.card(1, 2).setColor(2); },
      [](Board& b) { b.card(0, 2).countdown(); },
      [](Board& b) { b.card(1, 1).setRun(kRunCube); },
      [](Board& b) { b.card(2, 1).setFenshu(1, 4); },
      [](Board& b) { b.card(1, 0).setLock(false); },
      [](Board& b) { b.card(0, 1).setBlock(false); },
      [](Board& b) { b.background(1, 1).turngear(); },
      [](Board& b) { b.background(0, 2).setBGColor(2); },
      [](Board& b) { b.background(2, 2).setBGfx(0, 1); },
      [](Board& b) { b.resetOperators(); },
      [](Board& b) { b.reset(3, 2); },
  };
  // Starting from the base key, each insertion proves a key different from the base and from those
  // of the earlier changes.
  std::unordered_set<BoardKey> seen{base};
  for (const auto& change : changes) {
    // A fresh copy keeps the changes from adding up.
    Board b = sample();
    change(b);
    EXPECT_TRUE(seen.insert(encodeBoard(b)).second);
  }
}

TEST(BoardKey, IgnoresWhatNoRuleReads) {
  // Both boards show 1/2 and 4. In b the first card hides a 9 under its fraction and the second
  // hides 5/6 under its number; neither may reach the key, or equal positions would count as
  // different.
  Board a = boardFrom({"1/2 4"});
  Board b = a;
  b.card(0, 0).setNumber(9);
  b.card(0, 0).setFenshu(1, 2);  // 9 is kept under the fraction
  b.card(1, 0).setFenshu(5, 6);
  b.card(1, 0).setNumber(4);     // 5/6 is left behind
  EXPECT_EQ(encodeBoard(a), encodeBoard(b));
}

TEST(BoardKey, RefusesMalformedKeys) {
  const BoardKey good = encodeBoard(sample());
  Board out = boardFrom({"1 2"});
  // Kept for comparison: a refused key must leave the output board as it was.
  const Board untouched = out;
  // The first byte holds columns x 8 + rows, so 51 claims 6 x 3 and 24 claims 3 x 0, both outside
  // the sizes 1 to 5. The shortened and lengthened keys show that the length has to match exactly.
  const BoardKey bad[] = {
      BoardKey{""},
      BoardKey{good.bytes.substr(0, good.bytes.size() - 1)},
      BoardKey{good.bytes + '\0'},
      BoardKey{std::string(1, char(6 * 8 + 3)) + good.bytes.substr(1)},  // 6 columns
      BoardKey{std::string(1, char(3 * 8 + 0)) + good.bytes.substr(1)},  // 0 rows
  };
  for (const BoardKey& k : bad) {
    EXPECT_FALSE(decodeBoard(k, out));
    EXPECT_EQ(out, untouched);
  }
}

// The use the key is made for: a breadth-first search over swipes finds the shortest solution.
TEST(BoardKey, DrivesABreadthFirstSearch) {
  const Board start = boardFrom({". . .", ". . .", "8 2 6"});
  std::unordered_set<BoardKey> visited{encodeBoard(start)};
  std::vector<Board> frontier{start};
  int depth = 0;
  bool solved = false;
  // Each pass expands one whole depth. A win ends the search only after its level is done, so
  // depth is then the least number of swipes.
  while (!solved && !frontier.empty() && depth < 4) {
    ++depth;
    std::vector<Board> next;
    for (const Board& b : frontier) {
      for (int d = kUp; d <= kRight; ++d) {
        // The swipe is played on a copy, as b is still needed for the other directions.
        Board n = b;
        // Boards are marked as visited when found, not when expanded, so two routes to one board
        // put it in the next level once.
        if (!playSwipe(n, d) || !visited.insert(encodeBoard(n)).second) continue;
        solved = solved || isWon(n, 24);
        next.push_back(n);
      }
    }
    frontier = std::move(next);
  }
  EXPECT_TRUE(solved);
  EXPECT_EQ(depth, 2);
}

}  // namespace
}  // namespace rules

// One swipe on rows and columns: which cards move, where, and what they combine into.
#include <gtest/gtest.h>

#include "board/rules/Swipe.h"
#include "tests/board/rules/BoardText.h"

namespace rules {
namespace {

using test::boardFrom;
using test::cardsOf;
using Rows = std::vector<std::string>;

// One position to lay out, the swipes to play on it and the cards expected at the end. The strings
// directions and moved run in parallel, one character per swipe.
struct SwipeCase {
  const char* name;
  Rows cards;
  Rows backgrounds;
  const char* directions;  // digits 1 up, 2 down, 3 left, 4 right, played one after another
  const char* moved;       // per swipe: 1 something moved, 0 nothing did
  Rows expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class Swipes : public ::testing::TestWithParam<SwipeCase> {};

// Each swipe as the game plays it (swipe, then countdowns and Rotation Channels). The swipe
// with events and the one without must leave the same board.
TEST_P(Swipes, LeaveTheExpectedBoard) {
  const SwipeCase& c = GetParam();
  Board board = boardFrom(c.cards, c.backgrounds);
  std::string moved;
  for (const char* d = c.directions; *d; ++d) {
    // Copied before the swipe so that both versions start from the same board.
    Board quiet = board;
    // Subtracting '0' turns the digit into a direction code, so '3' becomes 3, left.
    const bool quietMoved = applySwipeNoEvents(quiet, *d - '0');
    const SwipeOutcome out = applySwipe(board, *d - '0');
    EXPECT_EQ(out.moved, quietMoved);
    EXPECT_EQ(board, quiet);
    // A move without an event would leave the scene showing an old board, and an event without a
    // move would animate nothing real.
    EXPECT_EQ(out.moved, out.eventCount > 0);
    // Countdowns and channels advance only after a swipe that moved something. In the countdown
    // case "3123", the first left is refused and the count stays 2; up and down bring it to 0, and
    // the last left gives 4 x 3 = 12.
    if (out.moved) afterMove(board);
    moved += out.moved ? '1' : '0';
  }
  EXPECT_EQ(moved, c.moved);
  EXPECT_EQ(cardsOf(board), c.expected);
}

// By default up adds, down subtracts, left multiplies and right divides. The left or top card is
// the first operand whichever way the swipe goes, so 7 above 9 swiped down gives -2. Two Number
// Cards combine only on the edge cell; the rest of the line advances one cell. Thus "8 2 6" swiped
// right gives 2/6 = 1/3 with the 8 moved up behind it, and the next swipe gives 8 / (1/3) = 24.
const SwipeCase kLineCases[] = {
    {"edge card stays, next one slides", {"5 . 3"}, {}, "3", "1", {"5 3 ."}},
    {"then combines with the left operator", {"5 . 3"}, {}, "33", "11", {"15 . ."}},
    {"right divides: 2 / 4", {". 2 4"}, {}, "4", "1", {". . 1/2"}},
    {"only the card next to the edge combines", {"2 3 ."}, {}, "3", "1", {"6 . ."}},
    {"a line advances when the edge is free", {". 2 3"}, {}, "3", "1", {"2 3 ."}},
    {"five long line", {"1 2 3 4 5"}, {}, "4", "1", {". 1 2 3 4/5"}},
    {"block on the edge stops the card", {"B 2 ."}, {}, "3", "0", {"B 2 ."}},
    {"no combination away from the edge", {"4 5L 2"}, {}, "3", "0", {"4 5L 2"}},
    {"no slide into a block inside the line", {". B 2"}, {}, "3", "0", {". B 2"}},
    {"locked card on the edge is unlocked by a combination", {"5L 3 ."}, {}, "3", "1",
     {"15 . ."}},
    {"locked card never moves", {". 5L ."}, {}, "3", "0", {". 5L ."}},
    {"colour and white never combine", {"3c1 2 ."}, {}, "3", "0", {"3c1 2 ."}},
    {"same colours combine into white", {"3c2 2c2 ."}, {}, "3", "1", {"6 . ."}},
    {"every card blocked toward the edge", {"5 . .", "B 3 .", "3c1 2 ."}, {}, "3", "0",
     {"5 . .", "B 3 .", "3c1 2 ."}},
    {"up adds", {".", "2", "3"}, {}, "11", "11", {"5", ".", "."}},
    {"down subtracts: top minus bottom", {"7", "9"}, {}, "2", "1", {".", "-2"}},
    {"3 - 3 empties both cells", {"3", "3"}, {}, "2", "1", {".", "."}},
    {"level 83 passes through a fraction", {". . .", ". . .", "8 2 6"}, {}, "44", "11",
     {". . .", ". . .", ". . 24"}},
    {"level 83 first swipe", {"8 2 6"}, {}, "4", "1", {". 8 1/3"}},
    {"50000 x 50000 wraps", {"50000 50000"}, {}, "3", "1", {"-1794967296 ."}},
    {"INT_MIN / -1 wraps", {"-2147483648 -1"}, {}, "4", "1", {". -2147483648"}},
    {"zero denominator: the destination keeps its value, the move counts",
     {"1/65536c1 1/65536c1 ."}, {}, "3", "1", {"1/65536 . ."}},
    {"lines in order: columns and rows independent", {"1 . 2", ". 3 .", "4 . ."}, {}, "3", "1",
     {"1 2 .", "3 . .", "4 . ."}},
};
// The arithmetic rows rely on 32-bit wrapping: 50000 x 50000 = 2500000000, less 2^32, is
// -1794967296. In the zero denominator row 65536 x 65536 wraps to 0, so the destination keeps
// 1/65536, yet it turns white and the swipe still counts as a move.
INSTANTIATE_TEST_SUITE_P(Lines, Swipes, ::testing::ValuesIn(kLineCases));

// A function card stays where it is and acts on the card that enters, away from the edge too: ".
// Sq 3" swiped left becomes ". 9 .". It is used up by that. The entering card keeps its colour
// through a square, while a tinter replaces it, after which a white 4 can no longer combine with
// the 5c2. When a deletion card takes the 5, the 6 behind it still advances into the cell the 5
// left.
const SwipeCase kCardKindCases[] = {
    {"deletion card removes the entering card", {"D 5 6"}, {}, "3", "1", {". 6 ."}},
    {"minus one makes 1 disappear", {"M1 1 ."}, {}, "3", "1", {". . ."}},
    {"plus one", {"P1 4"}, {}, "3", "1", {"5 ."}},
    {"plus one on a fraction", {"P1 1/2"}, {}, "3", "1", {"3/2 ."}},
    {"square", {"Sq -3"}, {}, "3", "1", {"9 ."}},
    {"cube of a fraction", {"Cu 2/3"}, {}, "3", "1", {"8/27 ."}},
    {"a function card inside the line", {". Sq 3"}, {}, "3", "1", {". 9 ."}},
    {"tinter keeps the value and colours it", {"T3 5 ."}, {}, "3", "1", {"5c3 . ."}},
    {"a tinted card then needs its colour", {"T2 5 4"}, {}, "33", "10", {"5c2 4 ."}},
    {"a colour card enters a function card", {"Sq 3c1"}, {}, "3", "1", {"9c1 ."}},
    {"deletion leaves the cell white", {"D 5c2"}, {}, "3", "1", {". ."}},
    {"countdown card on the edge refuses cards until free",
     {"4#2 3 .", ". B .", "1 . ."}, {}, "3123", "0111", {"12 . .", ". B .", "1 . ."}},
    {"countdown card never moves while counting", {". 4#1", ". ."}, {}, "31", "00",
     {". 4#1", ". ."}},
};
INSTANTIATE_TEST_SUITE_P(CardKinds, Swipes, ::testing::ValuesIn(kCardKindCases));

// A channel is checked on the cell a card leaves and on the one it enters, so a vertical channel
// on either stops a horizontal move. A coloured card may enter an area of its own colour but not
// leave it, not even to combine; white cards pass freely. In the rotation case "323" the first
// left is refused, so the channel does not turn. The down move turns it to horizontal, and the
// second left lets the 5 through.
const SwipeCase kBackgroundCases[] = {
    {"vertical channel: no horizontal move out", {". 5 ."}, {". V ."}, "3", "0", {". 5 ."}},
    {"vertical channel: no horizontal move in", {". 5 ."}, {"V . ."}, "3", "0", {". 5 ."}},
    {"horizontal channel lets it through", {". 5 ."}, {"H H ."}, "3", "1", {"5 . ."}},
    {"horizontal channel: no vertical move", {".", "5"}, {".", "H"}, "1", "0", {".", "5"}},
    {"vertical channel: vertical moves pass", {".", "5"}, {"V", "V"}, "1", "1", {"5", "."}},
    {"rotation channel turns after the move", {"1 . .", ". . .", ". 5 ."},
     {". . .", ". . .", ". RV ."}, "323", "011", {". . .", "1 . .", "5 . ."}},
    {"colour card stays in its area", {". 3c1 ."}, {". A1 ."}, "3", "0", {". 3c1 ."}},
    {"white card ignores areas", {". 3 ."}, {". A1 ."}, "3", "1", {"3 . ."}},
    {"colour card enters its own area", {". 3c1 ."}, {"A1 . ."}, "3", "1", {"3c1 . ."}},
    {"colour card does not enter another colour's area", {". 3c1 ."}, {"A2 . ."}, "3", "0",
     {". 3c1 ."}},
    {"colour card moves within its area", {". . 3c1"}, {"A1 A1 A1"}, "33", "11",
     {"3c1 . ."}},
    {"colour cards combine inside their area", {"2c1 3c1 ."}, {"A1 A1 ."}, "3", "1",
     {"6 . ."}},
    {"colour card in its area does not combine out of it", {"2c1 3c1 ."}, {". A1 ."}, "3",
     "0", {"2c1 3c1 ."}},
    {"colour card outside areas combines into its area", {"2c1 3c1 ."}, {"A1 . ."}, "3", "1",
     {"6 . ."}},
};
INSTANTIATE_TEST_SUITE_P(Backgrounds, Swipes, ::testing::ValuesIn(kBackgroundCases));

// Codes outside 1 to 4 are refused by both the swipe with events and the full play. The board is
// compared once at the end, so it covers the three calls together.
TEST(SwipeDirections, OutOfRangeMovesNothing) {
  Board board = boardFrom({". 5 ."});
  const Board before = board;
  EXPECT_FALSE(applySwipe(board, 0).moved);
  EXPECT_FALSE(applySwipe(board, 5).moved);
  EXPECT_FALSE(playSwipe(board, -1));
  EXPECT_EQ(board, before);
}

// The exchange belongs to the board, so later swipes go on using it. Left gives 6 - 2 = -4 instead
// of 12.
TEST(SwipeOperators, ExchangedSlotsApplyUntilReset) {
  Board board = boardFrom({"6 2 .", ". . .", "3 . ."});
  board.swapOperators(kLeft, kDown);  // left subtracts, down multiplies
  EXPECT_TRUE(applySwipeNoEvents(board, kLeft));
  EXPECT_EQ(cardsOf(board)[0], "-4 . .");
  // The cell below the -4 is empty, so this swipe just slides it down. The product -4 x 3 = -12
  // needs the second swipe down.
  EXPECT_TRUE(applySwipeNoEvents(board, kDown));
  EXPECT_EQ(cardsOf(board), (Rows{". . .", "-4 . .", "3 . ."}));
  EXPECT_TRUE(applySwipeNoEvents(board, kDown));
  EXPECT_EQ(cardsOf(board)[2], "-12 . .");
  Board stuck = boardFrom({"2", "3"});
  // An unknown operator code refuses the combination, leaving 2 and 3 as they were rather than
  // falling back to addition.
  stuck.setOperator(kUp, 9);
  EXPECT_FALSE(applySwipeNoEvents(stuck, kUp));  // an operator code no rule knows
}

// The events are what the scene animates: order, cells, faces before the move, deletions, pops.
TEST(SwipeEvents, DescribeEachMoveInOrder) {
  // Lines are worked from row 0 upwards, and within a line from the edge the cards move toward.
  // The scene can replay the events in that order, since a cell is vacated before the next card
  // enters it.
  Board board = boardFrom({"D 5 6", "T1 2c3 .", "3L 4 ."});
  // rows from the bottom: row 0 "3L 4 .", row 1 "T1 2c3 .", row 2 "D 5 6"
  const SwipeOutcome out = applySwipe(board, kLeft);
  ASSERT_TRUE(out.moved);
  ASSERT_EQ(out.eventCount, 4);
  const auto e = out.events();

  // Bottom row: the 4 enters the locked 3. Mover and ghost are both copies from before the move,
  // so they show 4 and 3 and not the 12 that results.
  EXPECT_EQ(e[0].kind, SwipeEvent::Kind::Combine);
  EXPECT_EQ(e[0].from, (Cell{1, 0}));
  EXPECT_EQ(e[0].to, (Cell{0, 0}));
  EXPECT_EQ(e[0].mover.getNumber(), 4);
  EXPECT_EQ(e[0].ghost.getNumber(), 3);
  EXPECT_TRUE(e[0].ghost.getLock());  // the ghost shows the lock image
  EXPECT_TRUE(e[0].pops);
  EXPECT_FALSE(e[0].deleted);

  // Entering a function card counts as a Slide, not a Combine. The mover still has colour 3 here,
  // although the board ends with 2c1, and it pops because the tinter changed it.
  EXPECT_EQ(e[1].kind, SwipeEvent::Kind::Slide);
  EXPECT_EQ(e[1].from, (Cell{1, 1}));
  EXPECT_EQ(e[1].mover.getColor(), 3);
  EXPECT_EQ(e[1].ghost.getRun(), kRunTint1);
  EXPECT_TRUE(e[1].pops);

  // The 5 enters the deletion card and vanishes, so it is marked deleted and there is no card left
  // to pop.
  EXPECT_EQ(e[2].kind, SwipeEvent::Kind::Slide);
  EXPECT_EQ(e[2].to, (Cell{0, 2}));
  EXPECT_TRUE(e[2].deleted);
  EXPECT_FALSE(e[2].pops);
  EXPECT_EQ(e[2].ghost.getRun(), kRunDelete);

  // The 6 moves into the cell the 5 has just left. A move into an empty cell changes nothing about
  // the card, so it does not pop.
  EXPECT_EQ(e[3].from, (Cell{2, 2}));
  EXPECT_EQ(e[3].to, (Cell{1, 2}));
  EXPECT_FALSE(e[3].deleted);
  EXPECT_FALSE(e[3].pops);
  EXPECT_TRUE(out.anyDeleted());

  EXPECT_EQ(cardsOf(board), (Rows{". 6 .", "2c1 . .", "12 . ."}));
}

// The mover's face must carry numerator and denominator, because its number is just the fraction
// marker. The board itself gets 3 x 1/2 = 3/2.
TEST(SwipeEvents, FractionFacesTravelWithTheMover) {
  Board board = boardFrom({"3 1/2"});
  const SwipeOutcome out = applySwipe(board, kLeft);
  ASSERT_EQ(out.eventCount, 1);
  EXPECT_TRUE(out.events()[0].mover.getFenshu());
  EXPECT_EQ(out.events()[0].mover.getFenzi(), 1);
  EXPECT_EQ(out.events()[0].mover.getFenmu(), 2);
  EXPECT_EQ(cardsOf(board), (Rows{"3/2 ."}));
}

}  // namespace
}  // namespace rules

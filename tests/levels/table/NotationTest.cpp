/*
 * Pins down the text notation for cells, cards, rows and extras in both directions. Valid text is
 * parsed and compared with a record built by hand, and cards are also written back, so the reader
 * and the writer must agree on one spelling. Invalid text must fail with a message that names the
 * place and the fault, matched by part of its wording. Text lists rows from the top, whereas grids
 * are indexed by column and then by row from the bottom, and many expected values depend on that
 * turn.
 */
#include "levels/table/Notation.h"

#include <gtest/gtest.h>

#include "tests/levels/table/ParseFailure.h"

namespace levels {
namespace {

// The parameters follow the field order of CardRecord, with the two fraction fields fixed at 0. To
// set a late field, the ones before it must be spelled out as zeros.
CardRecord card(int number, int block = 0, int lock = 0, int color = 0, int run = 0,
                int count = 0) {
  return CardRecord{number, block, lock, color, run, count, 0, 0};
}

// Fills only the numerator and denominator and leaves the other fields at their defaults. A
// negative fraction carries its sign in the numerator, so -3/2 is fraction(-3, 2).
CardRecord fraction(int n, int d) {
  CardRecord c;
  c.fenzi = n;
  c.fenmu = d;
  return c;
}

// The row index is 3 minus the digit: "b1" gives row 2 and "a3" gives row 0. The letter gives the
// column, counted from a = 0.
TEST(CellNames, BoardCoordinatesCountRowsFromTheBottom) {
  EXPECT_EQ(cellName({1, 2}), "b1");
  EXPECT_EQ(cellName({0, 0}), "a3");
  EXPECT_EQ(cellName({2, 1}), "c2");
  EXPECT_EQ(parseCellName("b1"), (CellRef{1, 2}));
  EXPECT_EQ(parseCellName("a3"), (CellRef{0, 0}));
  EXPECT_EQ(parseCellName("c1"), (CellRef{2, 2}));
  // A name is exactly one lower-case letter from a to c and one digit from 1 to 3. The list steps
  // just outside each limit and also tries a name that is too short and one that is too long.
  for (const char* bad : {"", "d1", "a4", "a0", "A1", "b", "b12"}) {
    EXPECT_FALSE(parseCellName(bad)) << bad;
  }
}

struct CardCase {
  const char* text;
  CardRecord expected;
  const char* formatted;  // what formatCard writes back
};

TEST(CardNotation, ReadsEveryKindAndWritesItBack) {
  // In each case the written form equals the text that was read, so these are also the spellings
  // formatCard must choose. Suffixes stand in a fixed order: L, then the colour, then the
  // countdown.
  const CardCase cases[] = {
      {".", card(0), "."},
      {"7", card(7), "7"},
      {"24", card(24), "24"},
      {"B", card(0, 1), "B"},
      {"5L", card(5, 0, 1), "5L"},
      {"3c1", card(3, 0, 0, 1), "3c1"},
      {"12c3", card(12, 0, 0, 3), "12c3"},
      {"D", card(0, 0, 0, 0, rules::kRunDelete), "D"},
      {"Sq", card(0, 0, 0, 0, rules::kRunSquare), "Sq"},
      {"Cu", card(0, 0, 0, 0, rules::kRunCube), "Cu"},
      {"+1", card(0, 0, 0, 0, rules::kRunPlusOne), "+1"},
      {"-1", card(0, 0, 0, 0, rules::kRunMinusOne), "-1"},
      {"T1", card(0, 0, 0, 0, rules::kRunTint1), "T1"},
      {"T3", card(0, 0, 0, 0, rules::kRunTint3), "T3"},
      {"4#1", card(4, 0, 0, 0, 0, 1), "4#1"},
      {"6#3", card(6, 0, 0, 0, 0, 3), "6#3"},
      // Boards given by hand may hold negative numbers and fractions.
      {"-12", card(-12), "-12"},
      {"-01", card(-1), "-01"},  // "-1" is the minus one Function Card
      {"-01c2", card(-1, 0, 0, 2), "-01c2"},
      {"1/3", fraction(1, 3), "1/3"},
      {"-3/2", fraction(-3, 2), "-3/2"},
      {"-1/2", fraction(-1, 2), "-1/2"},
      {"5Lc2", card(5, 0, 1, 2), "5Lc2"},
      {"3c2#2", card(3, 0, 0, 2, 0, 2), "3c2#2"},
  };
  for (const CardCase& c : cases) {
    // The second argument is the place name that error messages begin with. It has no influence on
    // a successful parse.
    Parsed<CardRecord> parsed = parseCard(c.text, "cell b2");
    // Must stop the test here, since the next lines dereference the value.
    ASSERT_TRUE(parsed) << c.text << ": " << parsed.error;
    EXPECT_EQ(*parsed.value, c.expected) << c.text;
    EXPECT_EQ(formatCard(*parsed.value), c.formatted) << c.text;
  }
}

TEST(CardNotation, CountingCardShowsOnlyItsCount) {
  // The countdown implies Block and Lock; the notation leaves the L out while it counts.
  CardRecord counting = card(4, 1, 1, 0, 0, 1);
  EXPECT_EQ(formatCard(counting), "4#1");
  // Clearing the count alone leaves block and lock set. The text then becomes "4L": the lock shows
  // again, while the block flag of a card with a number is not written.
  counting.count = 0;
  EXPECT_EQ(formatCard(counting), "4L");
  // Without a number the block is the card itself and is written as B, but the lock stays hidden
  // while the count runs.
  EXPECT_EQ(formatCard(card(0, 1, 1, 0, 0, 2)), "B#2");
}

struct BadCard {
  const char* text;
  const char* messagePart;
};

TEST(CardNotation, ErrorsNameTheCellAndTheFault) {
  // Several texts are made of valid parts in a forbidden combination: "3c1L" has its suffixes out
  // of order and "BL" locks a card without a number. Others are second spellings of a value that
  // has just one: 0 must be written as a dot, 2/4 as 1/2 and 3/1 as 3. Counts stop at 99, so
  // "4#100" is just over the limit.
  const BadCard cases[] = {
      {"Q", "unknown card \"Q\""},
      {"", "no card given"},
      {"0", "write . for an empty cell"},
      {"5X", "unknown suffix \"X\""},
      {"5c4", "c1, c2 or c3"},
      {"5c", "c1, c2 or c3"},
      {"4#0", "#1 to #99"},
      {"4#", "#1 to #99"},
      {"4#100", "#1 to #99"},
      {"3c1L", "in the order L, cK, #n"},
      {"5LL", "in the order L, cK, #n"},
      {"BL", "only a Number Card can be Locked"},
      {"Dc1", "only a Number Card can have a colour"},
      {"Sq#2", "cannot count down"},
      {"2/4", "lowest terms"},
      {"3/1", "lowest terms"},
      {"0/5", "lowest terms"},
      {"1/", "denominator"},
      {"99999999999", "does not fit in 32 bits"},
  };
  for (const BadCard& c : cases) {
    const Parsed<CardRecord> parsed = parseCard(c.text, "cell c3");
    EXPECT_TRUE(test::failsSaying(parsed, c.messagePart)) << c.text;
    // The place must open the message, not merely occur in it, so that a reader of a long table
    // finds the cell first.
    EXPECT_TRUE(parsed.error.starts_with("cell c3: ")) << parsed.error;
  }
}

TEST(RowNotation, LaysRowsTopDownOntoBottomUpCoordinates) {
  // The bars need no blanks around them. The first word of the first row is a1 and lands in
  // g[0][2]; the last word of the last row is c3 and lands in g[2][0].
  Parsed<CardGrid> grid = parseRows("5L . 2|B 3c1 .|. . Sq");
  ASSERT_TRUE(grid) << grid.error;
  const CardGrid& g = *grid.value;
  EXPECT_EQ(g[0][2], card(5, 0, 1));                     // a1: top left
  EXPECT_EQ(g[2][2], card(2));                           // c1
  EXPECT_EQ(g[0][1], card(0, 1));                        // a2
  EXPECT_EQ(g[1][1], card(3, 0, 0, 1));                  // b2
  EXPECT_EQ(g[2][0], card(0, 0, 0, 0, rules::kRunSquare));      // c3: bottom right
  EXPECT_TRUE(g[0][0].isEmpty());
}

TEST(RowNotation, ErrorsNameTheCellOrTheRow) {
  struct Bad {
    const char* rows;
    const char* expected;
  };
  // A bad card is reported by its cell, but a wrong number of cells is reported by its row,
  // because the cells of such a row can't be named reliably. Too few and too many rows are both
  // refused.
  const Bad cases[] = {
      {". . .|. Q .|. . .", "cell b2: unknown card \"Q\""},
      {". . 7x|. . .|. . .", "cell c1: unknown suffix \"x\""},
      {". . .|. . .|B2 . .", "cell a3: "},
      {". . .|. . . .|. . .", "middle row \". . . .\" has 4 cells, expected 3"},
      {". .|. . .|. . .", "top row"},
      {". . .|. . .", "expected 3 rows"},
      {". . .|. . .|. . .|. . .", "got 4"},
  };
  for (const Bad& c : cases) {
    EXPECT_TRUE(test::failsSaying(parseRows(c.rows), c.expected)) << c.rows;
  }
}

TEST(ExtrasNotation, ReadsAreasChannelsAndStartupElements) {
  // The extras touch different cells and mix backgrounds with a start-up element, showing that one
  // does not disturb another. An absent selector and the mode kNone confirm that X= sets nothing
  // else.
  Parsed<ExtrasRecord> extras = parseExtras("A1(a1) A2(b2) V(c3) RH(b3) X=3#1");
  ASSERT_TRUE(extras) << extras.error;
  const ExtrasRecord& e = *extras.value;
  EXPECT_EQ(e.backgrounds[0][2], (BackgroundRecord{1, 0, 0}));
  EXPECT_EQ(e.backgrounds[1][1], (BackgroundRecord{2, 0, 0}));
  EXPECT_EQ(e.backgrounds[2][0], (BackgroundRecord{0, rules::kChannelVertical, 0}));
  EXPECT_EQ(e.backgrounds[1][0], (BackgroundRecord{0, rules::kChannelHorizontal, 1}));
  ASSERT_TRUE(e.extraCard);
  EXPECT_EQ(*e.extraCard, card(3, 0, 0, 0, 0, 1));
  EXPECT_FALSE(e.selector);
  EXPECT_EQ(e.mode, StartupMode::kNone);

  // These lines dereference the result directly, which is valid only because the texts parse.
  EXPECT_EQ(parseExtras("S(b1)").value->selector, (CellRef{1, 2}));
  EXPECT_EQ(parseExtras("RV(b2) OX").value->mode, StartupMode::kOperatorExchange);
  EXPECT_EQ(parseExtras("MV").value->mode, StartupMode::kCardMove);
  EXPECT_EQ(*parseExtras("X=B").value->extraCard, card(0, 1));
  // Having no extras is normal and must succeed with an empty grid, as plain levels leave the
  // field blank.
  EXPECT_TRUE(parseExtras("").value->backgrounds == BackgroundGrid{});
}

TEST(ExtrasNotation, ErrorsNameTheExtraOrTheCell) {
  struct Bad {
    const char* text;
    const char* expected;
  };
  // The later cases are conflicts between extras that are valid alone. A cell takes one area and
  // one channel at most, and a level takes one start-up element, so "X=3 OX" is refused.
  const Bad cases[] = {
      {"A4(a1)", "extra \"A4(a1)\": unknown extra \"A4\""},
      {"V(d1)", "extra \"V(d1)\": no cell \"d1\""},
      {"Q", "extra \"Q\": unknown extra"},
      {"X=Q", "Extra Card: unknown card \"Q\""},
      {"X=.", "the Extra Card is empty"},
      {"A1(b2) A2(b2)", "cell b2: two Color Areas"},
      {"V(a1) RH(a1)", "cell a1: two channels"},
      {"X=3 OX", "at most one of"},
      {"S(a1) MV", "at most one of"},
  };
  for (const Bad& c : cases) {
    EXPECT_TRUE(test::failsSaying(parseExtras(c.text), c.expected)) << c.text;
  }
}

TEST(ExtrasNotation, WritesBackgroundsBack) {
  EXPECT_EQ(formatBackground({1, 0, 0}, {0, 2}), "A1(a1)");
  EXPECT_EQ(formatBackground({0, rules::kChannelVertical, 0}, {1, 1}), "V(b2)");
  EXPECT_EQ(formatBackground({0, rules::kChannelHorizontal, 1}, {1, 0}), "RH(b3)");
  // An area and a channel may share a cell. They are written as two extras, the area first, each
  // repeating the cell name.
  EXPECT_EQ(formatBackground({2, rules::kChannelHorizontal, 0}, {2, 2}), "A2(c1) H(c1)");
  EXPECT_EQ(formatBackground({}, {0, 0}), "");
}

}  // namespace
}  // namespace levels

/*
 * Checks the built-in level table from three sides: the parsed records that allLevels and
 * findLevel hand out, the text they are parsed from, and the hint table filled from their
 * solutions. The broad tests walk the whole table for numbering, ranges and a write-back to the
 * notation, while the spot checks pin single cells by hand-written values. Both are needed, since
 * a reader and a writer that share one mistake would still agree with each other. Cells are named
 * as in the notation, "a1" being top left, and parseCellName turns the name into column and row
 * indexes. The last test feeds malformed lines to the parser and matches part of the message.
 */
#include "levels/table/LevelTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levels/table/LevelTableText.h"
#include "tests/levels/table/ParseFailure.h"

namespace levels {
namespace {

// The grid is indexed column first, and row 0 is the bottom row: "b1" becomes column 1, row 2. The
// parsed name is dereferenced unchecked, so pass only names from a1 to c3. The returned reference
// points into r and lives no longer than it does.
const CardRecord& at(const LevelRecord& r, const char* cell) {
  const CellRef c = *parseCellName(cell);
  return r.cells[static_cast<std::size_t>(c.column)][static_cast<std::size_t>(c.row)];
}
const BackgroundRecord& bgAt(const LevelRecord& r, const char* cell) {
  const CellRef c = *parseCellName(cell);
  return r.backgrounds[static_cast<std::size_t>(c.column)][static_cast<std::size_t>(c.row)];
}
// Counts whatever is not empty, so Block Cards and Function Cards count as well as numbers. Tests
// pair it with checks of single cells to prove that the remaining cells are empty.
int filledCells(const LevelRecord& r) {
  int n = 0;
  for (const auto& column : r.cells)
    for (const CardRecord& c : column) n += c.isEmpty() ? 0 : 1;
  return n;
}

// The position in the span and the level number are tied together: index 0 holds level 1 and index
// 159 holds level 160.
TEST(LevelTable, HoldsOneHundredSixtyThreeByThreeLevelsInOrder) {
  std::span<const LevelRecord> levels = allLevels();
  ASSERT_EQ(levels.size(), 160u);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const LevelRecord& r = levels[i];
    EXPECT_EQ(r.level, static_cast<int>(i) + 1);
    EXPECT_EQ(r.columns, 3);
    EXPECT_EQ(r.rows, 3);
    EXPECT_GE(r.par(), 1) << r.level;
    EXPECT_LE(r.par(), 8) << r.level;
    // Compares addresses, not contents: findLevel must return the very record in the span, not a
    // copy of it.
    EXPECT_EQ(findLevel(r.level), &r);
    // Zero or negative goals are allowed on two levels only; their exact values, -1 and -4, are
    // checked in a later test.
    if (r.goal < 1) {
      EXPECT_TRUE(r.level == 151 || r.level == 156) << r.level;
    }
    EXPECT_LE(r.goal, 30) << r.level;
  }
  // Numbers just outside both ends, and a negative one, must give null and not a neighbouring
  // record.
  EXPECT_EQ(findLevel(0), nullptr);
  EXPECT_EQ(findLevel(161), nullptr);
  EXPECT_EQ(findLevel(-5), nullptr);
}

// Splits on whitespace of any length, so column alignment in the table text does not matter. A
// blank text gives an empty list.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// An empty field between two bars is kept, but getline yields nothing after a final bar: "a|b|"
// gives two fields, not three. A table line therefore needs at least a blank after its last bar to
// count as seven.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '|')) out.push_back(field);
  return out;
}

// Every record written back in the table's notation gives its own line again: no cell, extra
// or swipe is dropped or misread (extras compared as a set, their order in the text is free).
TEST(LevelTable, EveryRecordWritesBackAsItsOwnLine) {
  std::istringstream text(kLevelTableText);
  int checked = 0;
  for (std::string line; std::getline(text, line);) {
    // Blank lines in the text are layout and hold no record.
    if (words(line).empty()) continue;
    const std::vector<std::string> f = fields(line);
    // The fields are level, goal, three rows from the top down, extras and solution. The assertion
    // must come first, because the code below indexes up to f[6].
    ASSERT_EQ(f.size(), 7u) << line;
    const LevelRecord& r = *findLevel(std::stoi(f[0]));
    EXPECT_EQ(std::stoi(f[1]), r.goal);
    for (int fromTop = 0; fromTop < kSide; ++fromTop) {
      std::vector<std::string> row;
      for (int column = 0; column < kSide; ++column) {
        // The text runs from the top while the grid runs from the bottom, so the row index is
        // mirrored: with a side of 3, fromTop 0 reads row 2 and fromTop 2 reads row 0.
        row.push_back(formatCard(r.cells[static_cast<std::size_t>(column)]
                                        [static_cast<std::size_t>(kSide - 1 - fromTop)]));
      }
      EXPECT_EQ(row, words(f[static_cast<std::size_t>(2 + fromTop)])) << line;
    }
    std::vector<std::string> extras;
    for (int column = 0; column < kSide; ++column) {
      for (int row = 0; row < kSide; ++row) {
        // One cell can give two extras, an area and a channel, as in "A2(c1) H(c1)". Splitting the
        // text keeps them as separate entries, and a cell without background adds none.
        for (const std::string& w : words(formatBackground(
                 r.backgrounds[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)],
                 {column, row}))) {
          extras.push_back(w);
        }
      }
    }
    if (r.extraCard) extras.push_back("X=" + formatCard(*r.extraCard));
    if (r.selector) extras.push_back("S(" + cellName(*r.selector) + ")");
    if (r.mode == StartupMode::kOperatorExchange) extras.push_back("OX");
    if (r.mode == StartupMode::kCardMove) extras.push_back("MV");
    std::vector<std::string> expected = words(f[5]);
    // Sorting both lists removes the order but keeps repeats, so an extra written twice on one
    // side still shows up as a difference.
    std::sort(extras.begin(), extras.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(extras, expected) << line;
    // Comparing with a one-element list also demands that the solution is a single unbroken word.
    EXPECT_EQ(words(f[6]), std::vector<std::string>{r.solution}) << line;
    ++checked;
  }
  // Without this count the loop would also pass on an empty text, having compared nothing.
  EXPECT_EQ(checked, 160);
}

// The goals can be followed by hand: 1 + 1 = 2 on level 1 and 24 - 3 = 21 on level 2. A filled
// count of 2 together with the two named cells leaves nothing else on the board.
TEST(LevelTable, FirstLevelsHoldOnlyTheirTwoNumberCards) {
  const LevelRecord& one = *findLevel(1);
  EXPECT_EQ(one.goal, 2);
  EXPECT_EQ(one.solution, "1");
  EXPECT_EQ(filledCells(one), 2);
  EXPECT_EQ(at(one, "b1").number, 1);
  EXPECT_EQ(at(one, "b2").number, 1);
  EXPECT_FALSE(one.hasStartupElement());

  const LevelRecord& two = *findLevel(2);
  EXPECT_EQ(two.goal, 21);
  EXPECT_EQ(filledCells(two), 2);
  EXPECT_EQ(at(two, "c2").number, 24);
  EXPECT_EQ(at(two, "c3").number, 3);
}

// The values are typed in from the notation and do not pass through formatCard, which makes this
// test independent of the write-back. CardRecord's braces take number, block, lock, colour, run
// and count, then the two fraction fields.
TEST(LevelTable, SpotChecksOfEveryElement) {
  const LevelRecord& l12 = *findLevel(12);  // 5 B 7 on top
  EXPECT_EQ(at(l12, "b1").block, 1);
  EXPECT_EQ(at(l12, "c1").number, 7);
  EXPECT_EQ(l12.solution, "23131");

  EXPECT_EQ(at(*findLevel(25), "a1"), (CardRecord{10, 0, 1, 0, 0, 0, 0, 0}));        // 10L
  EXPECT_EQ(at(*findLevel(40), "b1").run, rules::kRunSquare);                             // Sq
  EXPECT_EQ(at(*findLevel(33), "c3").run, rules::kRunMinusOne);                           // -1
  EXPECT_EQ(at(*findLevel(41), "b2").run, rules::kRunDelete);                             // D
  EXPECT_EQ(at(*findLevel(63), "a1"), (CardRecord{12, 0, 0, 3, 0, 0, 0, 0}));      // 12c3
  EXPECT_EQ(at(*findLevel(63), "c2").run, rules::kRunTint3);                              // T3
  // The record stores just the count of 2 and leaves block and lock at 0. The two flags appear
  // when the card is put on a board.
  EXPECT_EQ(at(*findLevel(90), "b2"), (CardRecord{4, 0, 0, 0, 0, 2, 0, 0}));       // 4#2

  const LevelRecord& l72 = *findLevel(72);
  // These four cells form one Color Area of colour 2; a2 beside them has colour 0, which means no
  // area.
  for (const char* cell : {"a1", "b1", "b2", "c1"}) EXPECT_EQ(bgAt(l72, cell).color, 2) << cell;
  EXPECT_EQ(bgAt(l72, "a2").color, 0);

  const LevelRecord& l110 = *findLevel(110);
  // The three values are area colour, channel direction and a flag. The flag is 0 for channels
  // written V or H and 1 for those written RV or RH, as on level 119.
  EXPECT_EQ(bgAt(l110, "a2"), (BackgroundRecord{0, rules::kChannelHorizontal, 0}));
  EXPECT_EQ(bgAt(l110, "c3"), (BackgroundRecord{0, rules::kChannelVertical, 0}));

  const LevelRecord& l119 = *findLevel(119);
  EXPECT_EQ(bgAt(l119, "a2"), (BackgroundRecord{0, rules::kChannelVertical, 1}));
  EXPECT_EQ(bgAt(l119, "b2"), (BackgroundRecord{0, rules::kChannelHorizontal, 1}));
  EXPECT_EQ(bgAt(l119, "c2"), (BackgroundRecord{0, rules::kChannelVertical, 1}));
  // The assertion stops the test before an absent Extra Card would be dereferenced.
  ASSERT_TRUE(l119.extraCard);
  EXPECT_EQ(l119.extraCard->number, 4);
  EXPECT_EQ(l119.solution, "42242");

  const LevelRecord& l99 = *findLevel(99);
  ASSERT_TRUE(l99.extraCard);
  EXPECT_EQ(*l99.extraCard, (CardRecord{3, 0, 0, 0, 0, 1, 0, 0}));

  // Each mode is sampled once in its block of ten levels and once on the single level that stands
  // apart, 157 or 158.
  EXPECT_EQ(findLevel(121)->mode, StartupMode::kOperatorExchange);
  EXPECT_EQ(findLevel(157)->mode, StartupMode::kOperatorExchange);
  EXPECT_EQ(findLevel(131)->mode, StartupMode::kCardMove);
  EXPECT_EQ(findLevel(158)->mode, StartupMode::kCardMove);

  const LevelRecord& l159 = *findLevel(159);
  // Column 1, row 1 is b2. The cell under the Selector Card has to be empty, a rule the line
  // parser enforces too.
  EXPECT_EQ(l159.selector, (CellRef{1, 1}));
  EXPECT_TRUE(at(l159, "b2").isEmpty());
  EXPECT_EQ(bgAt(l159, "b3"), (BackgroundRecord{0, rules::kChannelVertical, 1}));
  EXPECT_EQ(bgAt(l159, "b1"), (BackgroundRecord{0, rules::kChannelHorizontal, 1}));
}

TEST(LevelTable, NegativeGoalsAndTheAllColourLevel) {
  EXPECT_EQ(findLevel(151)->goal, -1);
  const LevelRecord& l156 = *findLevel(156);
  EXPECT_EQ(l156.goal, -4);
  ASSERT_TRUE(l156.extraCard);
  EXPECT_EQ(l156.extraCard->block, 1);

  const LevelRecord& l160 = *findLevel(160);
  // Six cards with the number 1, two in each of the three colours. The count of 6 below proves
  // that b1, a2 and b2 are empty.
  const std::pair<const char*, int> colours[] = {{"a1", 2}, {"c1", 3}, {"c2", 1},
                                                 {"a3", 1}, {"b3", 3}, {"c3", 2}};
  for (auto [cell, colour] : colours) {
    EXPECT_EQ(at(l160, cell), (CardRecord{1, 0, 0, colour, 0, 0, 0, 0})) << cell;
  }
  EXPECT_EQ(filledCells(l160), 6);
}

// Collects the level numbers for each start-up element and compares the complete sets, so a
// missing level fails as surely as an unexpected one. The four sets share no level.
TEST(LevelTable, EveryStartupElementSitsInItsOwnRun) {
  std::set<int> extra, selector, exchange, cardMove;
  for (const LevelRecord& r : allLevels()) {
    if (r.extraCard) extra.insert(r.level);
    if (r.selector) selector.insert(r.level);
    if (r.mode == StartupMode::kOperatorExchange) exchange.insert(r.level);
    if (r.mode == StartupMode::kCardMove) cardMove.insert(r.level);
  }
  EXPECT_EQ(extra, (std::set<int>{91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 109, 119, 156}));
  EXPECT_EQ(selector, (std::set<int>{141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 159}));
  EXPECT_EQ(exchange, (std::set<int>{121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 157}));
  EXPECT_EQ(cardMove, (std::set<int>{131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 158}));
}

// Rows are indexed by level number, leaving row 0 without a level, and column i holds swipe i + 1.
// Zero marks the end: a solution "13" is stored as 1, 3, 0.
TEST(LevelTable, HintTableHoldsTheSolutionsDigitByDigit) {
  HintTable table;
  table[0][0] = 7;  // overwritten: every row starts cleared
  fillHintTable(table);
  EXPECT_EQ(table[0][0], 0);
  EXPECT_EQ(table[3][0], 1);
  EXPECT_EQ(table[3][1], 3);
  EXPECT_EQ(table[3][2], 0);
  const int l70[] = {1, 4, 4, 1, 3, 3, 2, 2};  // "14413322"
  for (int i = 0; i < 8; ++i) EXPECT_EQ(table[70][static_cast<std::size_t>(i)], l70[i]);
  // The longest allowed solution, eight swipes, still needs a zero behind it, so a row must have
  // room for nine entries.
  EXPECT_EQ(table[70][8], 0);
  EXPECT_EQ(table[160][5], 3);
}

TEST(LevelTableText, LineErrorsSayWhichLevelAndField) {
  struct Bad {
    const char* line;
    const char* expected;
  };
  // Most lines are one valid line for level 7 with a single part spoiled, so the message can only
  // come from that part. The S(b1) case is valid field by field and fails because b1 already holds
  // the 9. Swipe digits run from 1 to 4, which is why the 5 in "2253" is refused.
  const Bad cases[] = {
      {"7 | 27 | . 9 . | 6 . . | 3 . . |  ", "expected 7 fields"},
      {"x | 27 | . 9 . | 6 . . | 3 . . |  | 223", "level number"},
      {"7 | ? | . 9 . | 6 . . | 3 . . |  | 223", "Goal Number"},
      {"7 | 27 | . 9 . | 6 Z . | 3 . . |  | 223", "level 7, cell b2: unknown card \"Z\""},
      {"7 | 27 | . 9 . | 6 . . | 3 . . | V(e1) | 223", "level 7, extra \"V(e1)\""},
      {"7 | 27 | . 9 . | 6 . . | 3 . . |  | 2253", "holds '5'"},
      {"7 | 27 | . 9 . | 6 . . | 3 . . |  | ", "1 to 30 swipes"},
      {"7 | 27 | . 9 . | 6 . . | 3 . . | S(b1) | 223", "cell b1: the Selector Card's cell"},
  };
  for (const Bad& c : cases) {
    EXPECT_TRUE(test::failsSaying(parseLevelLine(c.line), c.expected)) << c.line;
  }
  // Both lines are valid alone. The table parser adds the rule that levels follow one another
  // without a gap, so level 3 in second place is an error.
  EXPECT_TRUE(test::failsSaying(parseLevelTable("1 | 2 | . 1 . | . 1 . | . . . |  | 1\n"
                                                "3 | 6 | 3 . . | . 2 . | . . . |  | 13\n"),
                                "level 3 stands where level 2 belongs"));
}

}  // namespace
}  // namespace levels

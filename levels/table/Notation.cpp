/*
 * Translates between the level table's notation and card, grid and extras records, in both
 * directions. Reading goes from rows to words to a single card, whose face is read first and whose
 * suffixes follow; the checks on what may be combined come last. Errors travel back as text in the
 * result, with the place put in front, and the first one stops the parse. Writing works from the
 * record fields alone and does not check them.
 */
#include "levels/table/Notation.h"

#include <cstdint>
#include <numeric>
#include <vector>

#include "levels/table/TextFields.h"

namespace levels {
namespace {

// Written with appends: "literal" + std::string trips a false -Wrestrict in GCC 12 at -O3.
std::string quoted(std::string_view text) {
  std::string out(1, '"');
  out.append(text);
  out += '"';
  return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The face of a card without suffixes; the rest of the text is left in `rest`.
struct Face {
  CardRecord card;
  // A view into the caller's text, so it must not outlive that text.
  std::string_view rest;
  // Empty on success; parseCard tests this and not the card.
  std::string error;
};

Face readFace(std::string_view text) {
  Face face;
  struct Named {
    std::string_view name;
    int block;
    int run;
  };
  // Just B sets the block flag; the other names differ in their run code and leave block at 0.
  static constexpr Named kNamed[] = {
      {"B", 1, rules::kRunNone},      {"D", 0, rules::kRunDelete},
      {"Sq", 0, rules::kRunSquare},   {"Cu", 0, rules::kRunCube},
      {"+1", 0, rules::kRunPlusOne},  {"-1", 0, rules::kRunMinusOne},
      {"T1", 0, rules::kRunTint1},    {"T2", 0, rules::kRunTint2},
      {"T3", 0, rules::kRunTint3},
  };
  // "-1" is the minus one Function Card, while "-12" and "-1/2" are Number Cards: a name only
  // counts when no digit or fraction bar follows it.
  for (const Named& named : kNamed) {
    const std::size_t n = named.name.size();
    // "-1L" matches the name "-1" and leaves "L" as the rest, while "-12" falls through to the
    // number reader. "B7" and "+12" match no name and do not start as numbers, so they end as
    // unknown cards.
    if (text.starts_with(named.name) &&
        (text.size() == n || (!isDigit(text[n]) && text[n] != '/'))) {
      face.card.block = named.block;
      face.card.run = named.run;
      face.rest = text.substr(named.name.size());
      return face;
    }
  }

  std::size_t end = 0;
  if (end < text.size() && text[end] == '-') ++end;
  std::size_t digitsStart = end;
  while (end < text.size() && isDigit(text[end])) ++end;
  // No digit was found, as in "x" or a lone "-".
  if (end == digitsStart) {
    face.error = "unknown card " + quoted(text);
    return face;
  }
  std::optional<int> numerator = wholeInt(text.substr(0, end));
  if (!numerator) {
    face.error = "value " + quoted(text.substr(0, end)) + " does not fit in 32 bits";
    return face;
  }
  if (end < text.size() && text[end] == '/') {
    std::size_t denStart = end + 1;
    end = denStart;
    while (end < text.size() && isDigit(text[end])) ++end;
    std::optional<int> denominator = wholeInt(text.substr(denStart, end - denStart));
    std::string fraction(text.substr(0, end));
    if (!denominator) {
      face.error = "fraction " + quoted(fraction) + " needs a denominator that fits in 32 bits";
      return face;
    }
    // 64 bits are needed for the negation below: -2147483648 fits in an int, but its positive
    // counterpart does not.
    const std::int64_t n = *numerator;
    const std::int64_t d = *denominator;
    // 2/4 fails because its gcd is 2, and 4/1 because its denominator is below 2; -1/2 passes, the
    // sign being taken off before the gcd.
    if (d < 2 || n == 0 || std::gcd(n < 0 ? -n : n, d) != 1) {
      face.error = "fraction " + quoted(fraction) +
                   " must be in lowest terms with a non-zero numerator and a denominator above 1";
      return face;
    }
    // number stays 0 and the sign stays in the numerator: -1/2 gives fenzi -1, fenmu 2.
    face.card.fenzi = *numerator;
    face.card.fenmu = *denominator;
  } else {
    // A record uses number 0 for "no value", so "0" and "-0" would produce a card that looks
    // empty.
    if (*numerator == 0) {
      face.error = "0 is no card; write . for an empty cell";
      return face;
    }
    face.card.number = *numerator;
  }
  face.rest = text.substr(end);
  return face;
}

bool hasValue(const CardRecord& card) { return card.number != 0 || card.isFraction(); }

}  // namespace

// The letter is the column and the digit counts rows from the top: column 0, row 2 is "a1", and
// column 0, row 0 is "a3".
std::string cellName(CellRef cell) {
  std::string name;
  name += static_cast<char>('a' + cell.column);
  name += std::to_string(kSide - cell.row);
  return name;
}

// Undoes cellName: "b3" gives column 1 and fromTop 2, hence row 0. A capital letter falls below
// 'a', so its column is negative and the name is refused.
std::optional<CellRef> parseCellName(std::string_view name) {
  if (name.size() != 2) return std::nullopt;
  const int column = name[0] - 'a';
  const int fromTop = name[1] - '1';
  if (column < 0 || column >= kSide || fromTop < 0 || fromTop >= kSide) return std::nullopt;
  return CellRef{column, kSide - 1 - fromTop};
}

Parsed<CardRecord> parseCard(std::string_view text, std::string_view where) {
  const std::string prefix = std::string(where) + ": ";
  if (text.empty()) return Parsed<CardRecord>::fail(prefix + "no card given");
  // The dot stands alone. With a suffix, as in ".L", it goes on to readFace and fails there as an
  // unknown card.
  if (text == ".") return Parsed<CardRecord>{CardRecord{}, {}};

  Face face = readFace(text);
  if (!face.error.empty()) return Parsed<CardRecord>::fail(prefix + face.error);
  CardRecord card = face.card;

  // Suffixes, each at most once and in the order L, cK, #n.
  int stage = 0;
  std::string_view rest = face.rest;
  // Each pass takes one suffix off the front and notes its stage, 1 for L, 2 for a colour, 3 for a
  // countdown. "5Lc2#3" passes through 1, 2, 3 and ends with nothing left.
  while (!rest.empty()) {
    int thisStage = 0;
    if (rest[0] == 'L') {
      thisStage = 1;
      card.lock = 1;
      rest.remove_prefix(1);
    } else if (rest[0] == 'c' || rest[0] == '#') {
      const bool isColor = rest[0] == 'c';
      thisStage = isColor ? 2 : 3;
      std::size_t end = 1;
      while (end < rest.size() && isDigit(rest[end])) ++end;
      std::optional<int> n = wholeInt(rest.substr(1, end - 1));
      if (isColor) {
        if (!n || *n < 1 || *n > 3) {
          return Parsed<CardRecord>::fail(prefix + "colour " + quoted(rest.substr(0, end)) +
                                          " in " + quoted(text) + " must be c1, c2 or c3");
        }
        card.color = *n;
      } else {
        // The lower bound matters because a count of 0 means no countdown in the record.
        if (!n || *n < 1 || *n > 99) {
          return Parsed<CardRecord>::fail(prefix + "countdown " + quoted(rest.substr(0, end)) +
                                          " in " + quoted(text) + " must be #1 to #99");
        }
        card.count = *n;
      }
      rest.remove_prefix(end);
    } else {
      return Parsed<CardRecord>::fail(prefix + "unknown suffix " + quoted(rest) + " in " +
                                      quoted(text) + " (suffixes are L, c1-c3, #n)");
    }
    // The stage has to rise. "5LL" fails with 1 after 1, and "5c2L" with 1 after 2.
    if (thisStage <= stage) {
      return Parsed<CardRecord>::fail(prefix + "suffixes of " + quoted(text) +
                                      " must come once each, in the order L, cK, #n");
    }
    stage = thisStage;
  }

  // These checks wait until the suffixes are read, since they concern the card as a whole. "BL"
  // and "DL" parse up to here and are refused because neither holds a number or a fraction.
  if (card.lock && !hasValue(card)) {
    return Parsed<CardRecord>::fail(prefix + "only a Number Card can be Locked (" + quoted(text) +
                                    ")");
  }
  if (card.color != 0 && !hasValue(card)) {
    return Parsed<CardRecord>::fail(prefix + "only a Number Card can have a colour (" +
                                    quoted(text) + ")");
  }
  // A Block Card has no run code, so "B#3" passes while "D#3" does not.
  if (card.count != 0 && card.run != rules::kRunNone) {
    return Parsed<CardRecord>::fail(prefix + "a Function Card cannot count down (" + quoted(text) +
                                    ")");
  }
  return Parsed<CardRecord>{card, {}};
}

// Takes the rows as they are read on the page, top first, and fills a grid that is indexed by
// column and then by row from the bottom.
Parsed<CardGrid> parseRows(const std::array<std::string_view, kSide>& topDown) {
  static constexpr const char* kRowNames[kSide] = {"top", "middle", "bottom"};
  CardGrid grid{};
  for (int fromTop = 0; fromTop < kSide; ++fromTop) {
    std::vector<std::string_view> cells = words(topDown[static_cast<std::size_t>(fromTop)]);
    if (cells.size() != kSide) {
      return Parsed<CardGrid>::fail(std::string(kRowNames[fromTop]) + " row " +
                                    quoted(topDown[static_cast<std::size_t>(fromTop)]) + " has " +
                                    std::to_string(cells.size()) + " cells, expected " +
                                    std::to_string(kSide));
    }
    for (int column = 0; column < kSide; ++column) {
      // The third cell of the top row has column 2 and row 2, and is called c1 in messages.
      const CellRef cell{column, kSide - 1 - fromTop};
      Parsed<CardRecord> card =
          parseCard(cells[static_cast<std::size_t>(column)], "cell " + cellName(cell));
      if (!card) return Parsed<CardGrid>::fail(card.error);
      grid[static_cast<std::size_t>(cell.column)][static_cast<std::size_t>(cell.row)] =
          *card.value;
    }
  }
  return Parsed<CardGrid>{grid, {}};
}

// For rows given as one string; it cuts them at the bars and leaves the checking of cells to the
// other overload.
Parsed<CardGrid> parseRows(std::string_view joined) {
  const std::vector<std::string_view> rows = splitOn(joined, '|');
  if (rows.size() != kSide) {
    return Parsed<CardGrid>::fail("rows " + quoted(joined) +
                                  ": expected 3 rows written TOP|MIDDLE|BOTTOM, got " +
                                  std::to_string(rows.size()));
  }
  return parseRows({rows[0], rows[1], rows[2]});
}

// Handles one word at a time, in whatever order the words come. Backgrounds collect by cell, and
// the start-up elements are counted together, whichever kind they are.
Parsed<ExtrasRecord> parseExtras(std::string_view text) {
  ExtrasRecord extras;
  int startupElements = 0;
  for (std::string_view word : words(text)) {
    const std::string prefix = "extra " + quoted(word) + ": ";
    if (word == "OX" || word == "MV") {
      extras.mode = word == "OX" ? StartupMode::kOperatorExchange : StartupMode::kCardMove;
      ++startupElements;
    } else if (word.starts_with("X=")) {
      Parsed<CardRecord> card = parseCard(word.substr(2), "Extra Card");
      if (!card) return Parsed<ExtrasRecord>::fail(card.error);
      // "X=." is a valid card text for an empty cell, so parseCard accepts it and it has to be
      // refused here.
      if (card.value->isEmpty()) {
        return Parsed<ExtrasRecord>::fail(prefix + "the Extra Card is empty");
      }
      extras.extraCard = *card.value;
      ++startupElements;
    } else {
      // Elements on a cell: NAME(cell).
      const std::size_t open = word.find('(');
      if (open == std::string_view::npos || word.back() != ')') {
        return Parsed<ExtrasRecord>::fail(prefix +
                                          "unknown extra (expected A1-A3, V, H, RV, RH or S "
                                          "with a cell, X=card, OX or MV)");
      }
      const std::string_view kind = word.substr(0, open);
      // Leaves out both brackets: in "RH(b2)" the bracket opens at 2 and the size is 6, so 6 - 2 -
      // 2 = 2 characters remain, "b2".
      const std::string_view name = word.substr(open + 1, word.size() - open - 2);
      std::optional<CellRef> cell = parseCellName(name);
      if (!cell) {
        return Parsed<ExtrasRecord>::fail(prefix + "no cell " + quoted(name) +
                                          " on the grid (cells are a1 to c3)");
      }
      BackgroundRecord& bg = extras.backgrounds[static_cast<std::size_t>(cell->column)]
                                               [static_cast<std::size_t>(cell->row)];
      const std::string at = "cell " + cellName(*cell) + ": ";
      if (kind == "A1" || kind == "A2" || kind == "A3") {
        // Colour and channel are tested separately, so "A1(b2) RH(b2)" may share a cell while
        // "A1(b2) A2(b2)" may not.
        if (bg.color != 0) return Parsed<ExtrasRecord>::fail(at + "two Color Areas");
        bg.color = kind[1] - '0';
      } else if (kind == "V" || kind == "H" || kind == "RV" || kind == "RH") {
        if (bg.fx != 0) return Parsed<ExtrasRecord>::fail(at + "two channels");
        // The last letter gives the direction and the length tells whether an R stands in front:
        // "RV" is vertical with gear 1, "V" is vertical with gear 0.
        bg.fx = kind.back() == 'V' ? rules::kChannelVertical : rules::kChannelHorizontal;
        bg.gear = kind.size() == 2 ? 1 : 0;
      } else if (kind == "S") {
        extras.selector = *cell;
        ++startupElements;
      } else {
        return Parsed<ExtrasRecord>::fail(prefix + "unknown extra " + quoted(kind) +
                                          " (expected A1-A3, V, H, RV, RH or S)");
      }
    }
    // Checked after each word so that the message names the one that came too many: in "OX S(a1)"
    // that is "S(a1)".
    if (startupElements > 1) {
      return Parsed<ExtrasRecord>::fail(
          prefix + "a level has at most one of Extra Card, Selector Card, OX and MV");
    }
  }
  return Parsed<ExtrasRecord>{extras, {}};
}

namespace {

// The face of a card without suffixes.
std::string faceOf(const CardRecord& card) {
  // The order of the tests decides what is written: a fraction goes before a number, a number
  // before a block, and a block before a function name.
  if (card.isFraction()) {
    std::string text = std::to_string(card.fenzi);
    text += '/';
    text.append(std::to_string(card.fenmu));
    return text;
  }
  // "-1" names the minus one Function Card, so a Number Card -1 is written "-01".
  if (card.number == -1) return "-01";
  if (card.number != 0) return std::to_string(card.number);
  if (card.block) return std::string(1, 'B');
  std::string_view name;
  switch (card.run) {
    case rules::kRunDelete: name = "D"; break;
    case rules::kRunSquare: name = "Sq"; break;
    case rules::kRunCube: name = "Cu"; break;
    case rules::kRunPlusOne: name = "+1"; break;
    case rules::kRunMinusOne: name = "-1"; break;
    case rules::kRunTint1: name = "T1"; break;
    case rules::kRunTint2: name = "T2"; break;
    case rules::kRunTint3: name = "T3"; break;
    default: name = card.lock ? "?" : "."; break;  // a lock on nothing: never laid out
  }
  return std::string(name);
}

}  // namespace

std::string formatCard(const CardRecord& card) {
  std::string text = faceOf(card);
  // L is written when there is no countdown; number 5 with lock 1 and count 3 comes out as "5#3".
  if (card.lock && card.count == 0) text += "L";
  // Colour goes before countdown, the order parseCard demands: number 5, colour 2, count 3 gives
  // "5c2#3".
  if (card.color != 0) text.append("c").append(std::to_string(card.color));
  if (card.count != 0) text.append("#").append(std::to_string(card.count));
  return text;
}

std::string formatBackground(const BackgroundRecord& background, CellRef cell) {
  const std::string at = std::string("(").append(cellName(cell)).append(")");
  std::string text;
  if (background.color != 0) text.append("A").append(std::to_string(background.color)).append(at);
  // An fx that is neither vertical nor horizontal adds nothing, so a cell without colour or
  // channel returns an empty string, which formatExtras relies on.
  if (background.fx == rules::kChannelVertical || background.fx == rules::kChannelHorizontal) {
    // With both parts present the cell is named twice, as in "A1(b2) RH(b2)", so that parseExtras
    // can read them as separate words.
    if (!text.empty()) text += " ";
    text += background.gear ? "R" : "";
    text += background.fx == rules::kChannelVertical ? "V" : "H";
    text += at;
  }
  return text;
}

}  // namespace levels

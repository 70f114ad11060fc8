/*
 * Converts boards to and from rows of short text tokens, so that tests can write and compare
 * positions as text. Building splits each row at spaces and parses one token per cell; printing
 * walks the cells and spells them with the same marks. In both directions the first line is the
 * top row, while grid rows count up from the bottom, so line i belongs to row rows - 1 - i.
 * Malformed text is reported as a non-fatal test failure, and the caller still gets a board or
 * card back.
 */
#include "tests/board/rules/BoardText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace rules::test {

namespace {

// Runs of spaces count as one separator, so columns can be lined up freely.
std::vector<std::string> split(const std::string& row) {
  std::istringstream in(row);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// A prefix longer than the rest of s simply does not match; pos must not lie beyond the end of s,
// or compare throws.
bool startsWith(const std::string& s, size_t pos, const char* prefix) {
  return s.compare(pos, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The names have to agree with kRuns in cardFrom, where the position plus one is the run code.
// "R?" stands for other codes and cannot be read back.
const char* runName(int32_t run) {
  switch (run) {
    case kRunDelete: return "D";
    case kRunSquare: return "Sq";
    case kRunCube: return "Cu";
    case kRunPlusOne: return "P1";
    case kRunMinusOne: return "M1";
    case kRunTint1: return "T1";
    case kRunTint2: return "T2";
    case kRunTint3: return "T3";
    default: return "R?";
  }
}

}  // namespace

// A token is an optional number or fraction followed by marks: "3c1" is the number 3 in colour 1,
// and "5L" is a locked 5.
Card cardFrom(const std::string& t) {
  Card card;
  if (t == ".") return card;
  size_t pos = 0;
  long long number = 0, denominator = 0;
  bool fraction = false;
  // A minus sign starts a number only when a digit follows.
  if (isdigit(static_cast<unsigned char>(t[0])) ||
      (t[0] == '-' && t.size() > 1 && isdigit(static_cast<unsigned char>(t[1])))) {
    char* end = nullptr;
    number = std::strtoll(t.c_str(), &end, 10);
    pos = size_t(end - t.c_str());
    if (pos < t.size() && t[pos] == '/') {
      // The denominator may carry its own sign, so 1/-3 is stored with -3 instead of being
      // normalised here.
      denominator = std::strtoll(t.c_str() + pos + 1, &end, 10);
      pos = size_t(end - t.c_str());
      fraction = true;
    }
  }
  int32_t block = 0, lock = 0, color = 0, run = 0, count = 0;
  while (pos < t.size()) {
    static const char* const kRuns[] = {"D", "Sq", "Cu", "P1", "M1", "T1", "T2", "T3"};
    bool matched = false;
    for (int i = 0; i < 8; ++i) {
      if (startsWith(t, pos, kRuns[i])) {
        // "Sq" is at index 1 and so becomes run 2.
        run = i + 1;
        pos += std::char_traits<char>::length(kRuns[i]);
        matched = true;
        break;
      }
    }
    if (matched) continue;
    // The marks c and # take a single digit: in "4#12" the count becomes 1 and the 2 left over is
    // reported as unknown.
    const char c = t[pos];
    if (c == 'B') {
      block = 1;
      ++pos;
    } else if (c == 'L') {
      lock = 1;
      ++pos;
    } else if ((c == 'c' || c == '#') && pos + 1 < t.size()) {
      (c == 'c' ? color : count) = t[pos + 1] - '0';
      pos += 2;
    } else {
      ADD_FAILURE() << "unknown card token " << t;
      // The marks are applied only after the loop, so a bad token yields an empty card, not a
      // half-built one.
      return card;
    }
  }
  card.setall(fraction ? 0 : int32_t(number), block, lock, color, run, count);
  // For a fraction the leading number is the numerator, which is why setall was given 0 in its
  // place.
  if (fraction) card.setFenshu(int32_t(number), int32_t(denominator));
  return card;
}

std::string textOf(const Card& card) {
  std::string s;
  // The fraction is tested first because a card can keep an old number beneath it. A zero number
  // prints nothing, so a card without marks ends up as ".".
  if (card.getFenshu()) {
    s = std::to_string(card.getFenzi());
    s += '/';
    s += std::to_string(card.getFenmu());
  } else if (card.rawNumber() != 0) {
    s = std::to_string(card.rawNumber());
  }
  if (card.getRun() != 0) s += runName(card.getRun());
  // While a counter is running, B and L are left out: a card read from "4L#2" prints as "4#2".
  if (card.getBlock() && card.getCount() == 0) s += "B";
  if (card.getLock() && card.getCount() == 0) s += "L";
  // Appended piece by piece: GCC 12 at -O3 misreads "c" + to_string() as overlapping copies.
  if (card.getColor() != 0) {
    s += 'c';
    s += std::to_string(card.getColor());
  }
  if (card.getCount() != 0) {
    s += '#';
    s += std::to_string(card.getCount());
  }
  return s.empty() ? "." : s;
}

Board boardFrom(const std::vector<std::string>& cards, const std::vector<std::string>& backgrounds) {
  const int rows = int(cards.size());
  // The first row sets the width, and later rows are measured against it.
  const int columns = rows > 0 ? int(split(cards[0]).size()) : 0;
  Board board;
  if (!board.reset(columns, rows)) {
    ADD_FAILURE() << "bad board size " << columns << " x " << rows;
    return board;
  }
  for (int line = 0; line < rows; ++line) {
    const auto tokens = split(cards[size_t(line)]);
    // A ragged row is reported but still used: missing cells stay as reset left them and surplus
    // tokens are dropped.
    if (int(tokens.size()) != columns) ADD_FAILURE() << "ragged row " << cards[size_t(line)];
    for (int c = 0; c < columns && c < int(tokens.size()); ++c) {
      board.card(c, rows - 1 - line) = cardFrom(tokens[size_t(c)]);
    }
  }
  // Backgrounds are optional; rows or cells not given keep their fresh state.
  for (int line = 0; line < int(backgrounds.size()) && line < rows; ++line) {
    const auto tokens = split(backgrounds[size_t(line)]);
    for (int c = 0; c < columns && c < int(tokens.size()); ++c) {
      Card& bg = board.background(c, rows - 1 - line);
      const std::string& t = tokens[size_t(c)];
      if (t == ".") continue;
      if (t.size() == 2 && t[0] == 'A') bg.setBGColor(t[1] - '0');
      else if (t == "V") bg.setBGfx(kChannelVertical);
      else if (t == "H") bg.setBGfx(kChannelHorizontal);
      else if (t == "RV") bg.setBGfx(kChannelVertical, 1);
      else if (t == "RH") bg.setBGfx(kChannelHorizontal, 1);
      else ADD_FAILURE() << "unknown background token " << t;
    }
  }
  return board;
}

std::vector<std::string> cardsOf(const Board& board) {
  std::vector<std::string> out;
  // Runs from the highest row down, so the lines come out in the order boardFrom takes them.
  for (int r = board.rows() - 1; r >= 0; --r) {
    std::string line;
    for (int c = 0; c < board.columns(); ++c) {
      if (c > 0) line += ' ';
      line += textOf(board.card(c, r));
    }
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> backgroundsOf(const Board& board) {
  std::vector<std::string> out;
  for (int r = board.rows() - 1; r >= 0; --r) {
    std::string line;
    for (int c = 0; c < board.columns(); ++c) {
      if (c > 0) line += ' ';
      const Card& bg = board.background(c, r);
      // One background can show several marks, such as "RVA1". boardFrom accepts just one token
      // form per cell, so a combination like that is for comparing, not for reading back.
      std::string t = bg.getBGgear() ? "R" : "";
      if (bg.getBGfx() == kChannelVertical) t += "V";
      if (bg.getBGfx() == kChannelHorizontal) t += "H";
      if (bg.getBGColor() != 0) {
        t += 'A';
        t += std::to_string(bg.getBGColor());
      }
      line += t.empty() ? "." : t;
    }
    out.push_back(line);
  }
  return out;
}

}  // namespace rules::test

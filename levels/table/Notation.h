#pragma once
// The level table's text notation for cards, rows and extras, read and written.
//
// Cells are named a1 to c3: columns a, b, c from the left, rows 1, 2, 3 from the top. In the
// board's own coordinates (column, row) row 0 is the bottom, so b1 is (1, 2) and a3 is (0, 0).
// Every error message names the cell (or the extra) it is about.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "levels/table/CardRecord.h"

namespace levels {

inline constexpr int kSide = 3;  // every level is 3 by 3

template <class T>
using SideGrid = std::array<std::array<T, kSide>, kSide>;  // [column][row], row 0 at the bottom
using CardGrid = SideGrid<CardRecord>;
using BackgroundGrid = SideGrid<BackgroundRecord>;

struct CellRef {
  int column = 0;
  int row = 0;  // 0 at the bottom
  bool operator==(const CellRef&) const = default;
};

enum class StartupMode { kNone, kOperatorExchange, kCardMove };

// What the extras column says: backgrounds and at most one start-up element.
struct ExtrasRecord {
  BackgroundGrid backgrounds{};
  std::optional<CardRecord> extraCard;
  std::optional<CellRef> selector;
  StartupMode mode = StartupMode::kNone;
};

// A parse result: a value, or a message saying what is wrong and where.
template <class T>
struct Parsed {
  std::optional<T> value;
  std::string error;

  static Parsed fail(std::string message) { return Parsed{std::nullopt, std::move(message)}; }
  explicit operator bool() const { return value.has_value(); }
};

std::string cellName(CellRef cell);                     // (1, 2) -> "b1"
std::optional<CellRef> parseCellName(std::string_view name);

// One card, such as "5L", "3c1", "4#1", "Sq", "-3/2". `where` names it in errors ("cell b2").
Parsed<CardRecord> parseCard(std::string_view text, std::string_view where);

// Three rows top to bottom, each of three cells separated by spaces.
Parsed<CardGrid> parseRows(const std::array<std::string_view, kSide>& topDown);
// The same written as "TOP|MIDDLE|BOTTOM".
Parsed<CardGrid> parseRows(std::string_view joined);

// Extras such as "A1(a1) RV(b2) X=3#1"; empty text is no extras.
Parsed<ExtrasRecord> parseExtras(std::string_view text);

// The notation of a card: suffixes L, cK, #n in that order; a counting card shows only its
// count (4#1), not the L its countdown implies. An empty cell is ".". A Number Card -1 is
// "-01", as "-1" is the minus one Function Card; parseCard reads both back.
std::string formatCard(const CardRecord& card);

// The extras notation of one background cell ("A1(b2)", "RV(b2)", "A1(b2) H(b2)"), or "".
std::string formatBackground(const BackgroundRecord& background, CellRef cell);

}  // namespace levels

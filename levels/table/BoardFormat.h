#pragma once
// A rules board written in the level table's notation: rows of cells, extras, operators.

#include <array>
#include <string>

#include "board/rules/Board.h"
#include "levels/table/Notation.h"

namespace levels {

// The attributes of a card as a record; a fraction keeps only its numerator and denominator.
CardRecord cardRecordOf(const rules::Card& card);

// Row `fromTop` (0 = top) of a 3 x 3 board, its cells separated by one space ("5L . 2").
std::string formatRow(const rules::Board& board, int fromTop);
std::array<std::string, kSide> formatRows(const rules::Board& board);

// The Color Areas and channels, cell by cell from a1 to c3 (top row first), each Rotation
// Channel with the direction it has now: "A1(a1) RH(b2)".
std::string formatExtras(const rules::Board& board);

// The operator codes of up, down, left and right: "1234" by default.
std::string formatOperators(const rules::Board& board);

}  // namespace levels

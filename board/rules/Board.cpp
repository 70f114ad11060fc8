/*
 * Resizes a board, maps direction codes to operator slots and tests for a win. Codes outside the
 * range are ignored by the setters and read as operator 0.
 */
#include "board/rules/Board.h"

#include <utility>

namespace rules {

namespace {
bool validSide(int n) { return n >= 1 && n <= Board::kMaxSide; }
bool validDirection(int d) { return d >= kUp && d <= kRight; }
}  // namespace

Board::Board(int columns, int rows) { reset(columns, rows); }

bool Board::reset(int columns, int rows) {
  // Checked before the whole object is replaced, so a rejected size keeps the existing cards and
  // operators.
  if (!validSide(columns) || !validSide(rows)) return false;
  *this = Board();
  columns_ = columns;
  rows_ = rows;
  return true;
}

int32_t Board::operatorOf(int direction) const {
  return validDirection(direction) ? operators_[direction - 1] : 0;
}

void Board::setOperator(int direction, int32_t op) {
  if (validDirection(direction)) operators_[direction - 1] = op;
}

void Board::swapOperators(int directionA, int directionB) {
  if (validDirection(directionA) && validDirection(directionB)) {
    std::swap(operators_[directionA - 1], operators_[directionB - 1]);
  }
}

bool isWon(const Board& board, int32_t goal) {
  int numberCards = 0;
  const Card* only = nullptr;
  for (int c = 0; c < board.columns(); ++c) {
    for (int r = 0; r < board.rows(); ++r) {
      const Card& card = board.card(c, r);
      if (card.getNumber() == 0) continue;
      // Fractions count too, since getNumber is non-zero for them: a goal card beside a leftover
      // fraction is no win.
      if (++numberCards > 1) return false;
      only = &card;
    }
  }
  return only != nullptr && !only->getFenshu() && only->getNumber() == goal;
}

}  // namespace rules

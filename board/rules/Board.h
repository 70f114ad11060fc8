#pragma once
// The grid of one board: card cells, background cells (Color Areas and channels) and the four
// operator slots. Cells are [column][row], column 0 at the left, row 0 at the bottom.

#include <array>
#include <cstdint>

#include "board/rules/Arithmetic.h"
#include "board/rules/Card.h"

namespace rules {

// Direction codes of swipes, solutions and hints.
enum Direction : int { kUp = 1, kDown = 2, kLeft = 3, kRight = 4 };

struct Cell {
  int8_t column = 0;
  int8_t row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

class Board {
 public:
  static constexpr int kMaxSide = 5;

  Board() = default;                // an empty 3 x 3 board with the default operators
  Board(int columns, int rows);     // sizes outside 1..kMaxSide give the 3 x 3 board

  // A fresh empty board of this size (every attribute 0, default operators). Sizes outside
  // 1..kMaxSide change nothing and return false.
  bool reset(int columns, int rows);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool contains(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_;
  }

  // No bounds check beyond kMaxSide: callers stay inside the grid (see contains()).
  Card& card(int column, int row) { return cards_[column][row]; }
  const Card& card(int column, int row) const { return cards_[column][row]; }
  Card& background(int column, int row) { return backgrounds_[column][row]; }
  const Card& background(int column, int row) const { return backgrounds_[column][row]; }
  Card& card(Cell c) { return cards_[c.column][c.row]; }
  const Card& card(Cell c) const { return cards_[c.column][c.row]; }
  Card& background(Cell c) { return backgrounds_[c.column][c.row]; }
  const Card& background(Cell c) const { return backgrounds_[c.column][c.row]; }

  // Operator slots of the directions up, down, left, right (default add, subtract, multiply,
  // divide). Operator Exchange Mode swaps two of them for the rest of the level.
  int32_t operatorOf(int direction) const;  // 0 for a direction outside 1..4
  void setOperator(int direction, int32_t op);
  void swapOperators(int directionA, int directionB);
  void resetOperators() { operators_ = {kAdd, kSubtract, kMultiply, kDivide}; }
  const std::array<int32_t, 4>& operators() const { return operators_; }

  friend bool operator==(const Board&, const Board&) = default;

 private:
  int columns_ = 3;
  int rows_ = 3;
  std::array<int32_t, 4> operators_{kAdd, kSubtract, kMultiply, kDivide};
  std::array<std::array<Card, kMaxSide>, kMaxSide> cards_{};
  std::array<std::array<Card, kMaxSide>, kMaxSide> backgrounds_{};
};

// The board is won when exactly one cell holds a Number Card and its value equals the goal.
// A fraction never wins, even against a goal equal to the fraction marker.
bool isWon(const Board& board, int32_t goal);

}  // namespace rules

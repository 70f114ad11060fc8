#pragma once
// What a test reads off a generated board: where the Number Cards and the Function Card lie.

#include <vector>

#include "board/rules/Board.h"

namespace timegen_test {

struct BoardContents {
  std::vector<rules::Cell> numberCells;  // column by column from the left, each from the bottom
  std::vector<int32_t> numbers;          // their values, in the same order
  std::vector<rules::Cell> functionCells;
  std::vector<int32_t> functionRuns;
  int otherFilled = 0;  // Blocks, Locked cards and anything else outside the centre
};

inline bool isCorner(rules::Cell c) { return c.column != 1 && c.row != 1; }
inline bool isCentre(rules::Cell c) { return c.column == 1 && c.row == 1; }

inline BoardContents contentsOf(const rules::Board& board) {
  BoardContents out;
  for (int8_t column = 0; column < 3; ++column) {
    for (int8_t row = 0; row < 3; ++row) {
      const rules::Cell cell{column, row};
      const rules::Card& card = board.card(cell);
      if (card.hasValue()) {
        out.numberCells.push_back(cell);
        out.numbers.push_back(card.getNumber());
        if (card.getBlock() || card.getLock() || card.getRun() != 0) ++out.otherFilled;
      } else if (card.getRun() != 0) {
        out.functionCells.push_back(cell);
        out.functionRuns.push_back(card.getRun());
      } else if (card.isfilled() && !isCentre(cell)) {
        ++out.otherFilled;
      }
    }
  }
  return out;
}

}  // namespace timegen_test

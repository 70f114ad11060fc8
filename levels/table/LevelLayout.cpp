/*
 * Carries a level record over to a rules board. The board is reset first, then the cards are set,
 * then the backgrounds, so nothing from an earlier level stays in the way. The lookup by level
 * number ends in the same code as a record passed in directly.
 */
#include "levels/table/LevelLayout.h"

#include "levels/table/LevelTable.h"

namespace levels {
namespace {

void applyBackgrounds(const BackgroundGrid& backgrounds, rules::Board& board) {
  for (int column = 0; column < kSide; ++column) {
    for (int row = 0; row < kSide; ++row) {
      const BackgroundRecord& bg =
          backgrounds[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
      rules::Card& cell = board.background(column, row);
      // A zero colour or channel is skipped, which leaves that part of the cell as the reset made
      // it.
      if (bg.color != 0) cell.setBGColor(bg.color);
      if (bg.fx != 0) {
        if (bg.gear != 0) {
          cell.setBGfx(bg.fx, bg.gear);
        } else {
          cell.setBGfx(bg.fx);
        }
      }
    }
  }
}

}  // namespace

void applyCard(const CardRecord& record, rules::Card& card) {
  if (record.count != 0) {
    card.setall(record.number, record.block, record.lock, record.color, record.run, record.count);
  } else {
    card.setall(record.number, record.block, record.lock, record.color, record.run);
  }
  // The fraction comes after setall, which was given number 0 for such a card: 1/2 is stored as
  // number 0, fenzi 1, fenmu 2.
  if (record.isFraction()) card.setFenshu(record.fenzi, record.fenmu);
}

void layOutCells(const CardGrid& cells, const BackgroundGrid& backgrounds, rules::Board& board) {
  board.reset(kSide, kSide);
  for (int column = 0; column < kSide; ++column) {
    for (int row = 0; row < kSide; ++row) {
      applyCard(cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)],
                board.card(column, row));
    }
  }
  applyBackgrounds(backgrounds, board);
}

void layOutLevel(const LevelRecord& record, rules::Board& board) {
  // These two levels take their size from the record and bypass applyCard, so a lock, colour,
  // function or countdown in their cells would not reach the board.
  if (record.level == 1 || record.level == 2) {
    board.reset(record.columns, record.rows);
    for (int column = 0; column < kSide; ++column) {
      for (int row = 0; row < kSide; ++row) {
        const int number =
            record.cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)].number;
        if (number != 0) board.card(column, row).setNumber(number);
      }
    }
    applyBackgrounds(record.backgrounds, board);
    return;
  }
  layOutCells(record.cells, record.backgrounds, board);
}

bool layOutLevel(int level, rules::Board& board) {
  const LevelRecord* record = findLevel(level);
  // The lookup comes before the board is touched, so an unknown level leaves the current position
  // standing.
  if (record == nullptr) return false;
  layOutLevel(*record, board);
  return true;
}

}  // namespace levels

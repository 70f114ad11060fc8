/*
 * Turns the live state of a rules board into table text. Cards pass through a CardRecord and
 * backgrounds through a BackgroundRecord, so the spelling itself is left to formatCard and
 * formatBackground. The board is only read.
 */
#include "levels/table/BoardFormat.h"

namespace levels {

CardRecord cardRecordOf(const rules::Card& card) {
  CardRecord r;
  // A fraction leaves number at 0, which is how the record tells the two kinds of value apart.
  if (card.getFenshu()) {
    r.fenzi = card.getFenzi();
    r.fenmu = card.getFenmu();
  } else {
    r.number = card.rawNumber();
  }
  r.block = card.getBlock() ? 1 : 0;
  r.lock = card.getLock() ? 1 : 0;
  r.color = card.getColor();
  r.run = card.getRun();
  r.count = card.getCount();
  return r;
}

std::string formatRow(const rules::Board& board, int fromTop) {
  // Board rows count from the bottom, text rows from the top: with three rows, fromTop 0 reads row
  // 2.
  const int row = kSide - 1 - fromTop;
  std::string text;
  for (int column = 0; column < kSide; ++column) {
    if (column > 0) text += ' ';
    text += formatCard(cardRecordOf(board.card(column, row)));
  }
  return text;
}

std::array<std::string, kSide> formatRows(const rules::Board& board) {
  std::array<std::string, kSide> rows;
  for (int fromTop = 0; fromTop < kSide; ++fromTop) {
    rows[static_cast<std::size_t>(fromTop)] = formatRow(board, fromTop);
  }
  return rows;
}

std::string formatExtras(const rules::Board& board) {
  std::string text;
  for (int fromTop = 0; fromTop < kSide; ++fromTop) {
    for (int column = 0; column < kSide; ++column) {
      const CellRef cell{column, kSide - 1 - fromTop};
      const rules::Card& bg = board.background(cell.column, cell.row);
      const std::string one = formatBackground(
          BackgroundRecord{bg.getBGColor(), bg.getBGfx(), bg.getBGgear() ? 1 : 0}, cell);
      // A plain cell gives no text; skipping it keeps stray spaces out of the list.
      if (one.empty()) continue;
      if (!text.empty()) text += ' ';
      text += one;
    }
  }
  return text;
}

std::string formatOperators(const rules::Board& board) {
  std::string text;
  // Counts through the direction codes from kUp to kRight, so the place of a digit tells its
  // direction.
  for (int direction = rules::kUp; direction <= rules::kRight; ++direction) {
    text += std::to_string(board.operatorOf(direction));
  }
  return text;
}

}  // namespace levels

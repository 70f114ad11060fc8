/*
 * Copies the cards after each step and puts the previous copy back on undo. save fills a ring of
 * slots and advances the window; undoFrom restores the cards, then reverses the gears, which no
 * snapshot holds.
 */
#include "board/rules/History.h"

#include <algorithm>

namespace rules {

// Saving step 999 reuses slot 0, so oldest_ becomes 1. The max keeps oldest_ from moving back when
// a lower step is saved after undos.
void UndoWindow::saved(int step) { oldest_ = std::max(oldest_, step - (kSnapshotSlots - 1)); }

BoardSnapshot saveBoard(const Board& board) {
  BoardSnapshot snap;
  for (int c = 0; c < board.columns(); ++c) {
    for (int r = 0; r < board.rows(); ++r) snap.cards[c][r] = board.card(c, r).save();
  }
  return snap;
}

void backBoard(Board& board, const BoardSnapshot& snap) {
  for (int c = 0; c < board.columns(); ++c) {
    for (int r = 0; r < board.rows(); ++r) board.card(c, r).back(snap.cards[c][r]);
  }
}

CellList returnGears(Board& board) {
  CellList turned;
  for (int c = 0; c < board.columns(); ++c) {
    for (int r = 0; r < board.rows(); ++r) {
      Card& bg = board.background(c, r);
      if (!bg.getBGgear()) continue;
      bg.returngear();
      turned.add(Cell{int8_t(c), int8_t(r)});
    }
  }
  return turned;
}

void History::save(const Board& board, int step) {
  if (step < 0) return;
  if (step == 0) {
    window_.reset();
    for (Slot& slot : slots_) slot.step = -1;  // nothing of an earlier board is undoable
  }
  const size_t at = size_t(snapshotSlot(step));
  if (slots_.size() <= at) slots_.resize(at + 1);
  slots_[at] = Slot{step, saveBoard(board)};
  window_.saved(step);
}

bool History::canUndoFrom(int step) const {
  if (!window_.canUndoFrom(step)) return false;
  const size_t at = size_t(snapshotSlot(step - 1));
  // The slot's own step number is compared as well, because step - 1 may never have been saved.
  return at < slots_.size() && slots_[at].step == step - 1;
}

UndoOutcome History::undoFrom(Board& board, int step) {
  UndoOutcome out;
  if (!canUndoFrom(step)) return out;
  const Slot& slot = slots_[size_t(snapshotSlot(step - 1))];
  backBoard(board, slot.snapshot);
  // Points into slots_, so it must be used before the next save, which may overwrite or reallocate
  // the slot.
  out.restored = &slot.snapshot;
  out.turnedBack = returnGears(board);
  return out;
}

}  // namespace rules

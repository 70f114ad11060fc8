#include "board/rules/History.h"

#include <algorithm>

namespace rules {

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

void returnGears(Board& board) {
  for (int c = 0; c < board.columns(); ++c) {
    for (int r = 0; r < board.rows(); ++r) {
      Card& bg = board.background(c, r);
      if (bg.getBGgear()) bg.returngear();
    }
  }
}

void History::start(const Board& board) {
  step_ = 0;
  window_.reset();
  store(board);
}

void History::saveCurrent(const Board& board) { store(board); }

void History::record(const Board& board) {
  ++step_;
  store(board);
}

void History::store(const Board& board) {
  const size_t slot = size_t(snapshotSlot(step_));
  if (slots_.size() <= slot) slots_.resize(slot + 1);
  slots_[slot] = saveBoard(board);
  window_.saved(step_);
}

bool History::undo(Board& board) {
  if (!canUndo()) return false;
  --step_;
  backBoard(board, slots_[size_t(snapshotSlot(step_))]);
  returnGears(board);
  return true;
}

}  // namespace rules

#pragma once
// Undo history of one board: the card grid's snapshot after every step. Background cells are
// not kept; their only changing state, a Rotation Channel's direction, is turned back.
//
// A board has 999 undo slots (steps 0 to 998). A player who makes more moves keeps playing;
// step k uses slot k mod 999, so the newest 999 steps stay undoable and undo stops at the
// oldest step still held (UndoWindow::oldest()) instead of writing past the table.

#include <array>
#include <vector>

#include "board/rules/Board.h"

namespace rules {

inline constexpr int kSnapshotSlots = 999;
// The slot that holds step `step` (step >= 0).
constexpr int snapshotSlot(int step) { return step % kSnapshotSlots; }

// Which steps still have their slot: used with per-card tables (CardSprite) and by History.
class UndoWindow {
 public:
  void reset() { oldest_ = 0; }
  // The slot of `step` was just written: steps older than step - 998 are overwritten.
  void saved(int step);
  bool canRestore(int step) const { return step >= oldest_; }
  // Undo from `step` to step - 1 is possible.
  bool canUndoFrom(int step) const { return step > 0 && canRestore(step - 1); }
  int oldest() const { return oldest_; }

 private:
  int oldest_ = 0;
};

struct BoardSnapshot {
  std::array<std::array<CardSnapshot, Board::kMaxSide>, Board::kMaxSide> cards{};
};
BoardSnapshot saveBoard(const Board& board);  // every card of the grid (CardSprite::save)
void backBoard(Board& board, const BoardSnapshot& snap);  // every card back (CardSprite::back)
void returnGears(Board& board);  // every Rotation Channel turns back (returngear)

// Call start() when a board is laid out, before anything else.
class History {
 public:
  // A board was laid out, or a start-up action completed: the board is step 0.
  void start(const Board& board);
  // Saves the current step again (a start-up action completed on a laid-out board).
  void saveCurrent(const Board& board);
  // After a move and afterMove: step + 1, and the board saved under it.
  void record(const Board& board);
  bool canUndo() const { return window_.canUndoFrom(step_); }
  // Step - 1: every card restores that step's snapshot, every Rotation Channel turns back.
  // False (and nothing changes) at step 0 or past the oldest step held.
  bool undo(Board& board);
  int step() const { return step_; }
  int oldestStep() const { return window_.oldest(); }

 private:
  void store(const Board& board);
  std::vector<BoardSnapshot> slots_;  // grows up to kSnapshotSlots
  int step_ = 0;
  UndoWindow window_;
};

}  // namespace rules

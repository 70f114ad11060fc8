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
#include "board/rules/Swipe.h"

namespace rules {

inline constexpr int kSnapshotSlots = 999;
// The slot that holds step `step` (step >= 0).
constexpr int snapshotSlot(int step) { return step % kSnapshotSlots; }

// Which steps still have their slot after the table has wrapped (History).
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
BoardSnapshot saveBoard(const Board& board);  // every card of the grid (Card::save)
void backBoard(Board& board, const BoardSnapshot& snap);  // every card back (Card::back)
CellList returnGears(Board& board);  // every Rotation Channel turns back (returngear)

// What an undo changed: every card of the grid took `restored` (its slot), and the Rotation
// Channels in `turnedBack` turned back.
struct UndoOutcome {
  const BoardSnapshot* restored = nullptr;  // nullptr: nothing was undone
  CellList turnedBack;
  bool undone() const { return restored != nullptr; }
};

// The one undo history of a board, kept by step number: the game's step counter says which
// step the board is at, and the history holds the card grid as it was after each step.
class History {
 public:
  // The board is now step `step` (negative steps are ignored). Step 0 starts the history
  // again: a board was laid out, or a start-up action completed on it.
  void save(const Board& board, int step);
  // Undo from `step` to step - 1 is possible: step - 1 was saved and its slot still holds it.
  bool canUndoFrom(int step) const;
  // From `step` to step - 1: every card restores that step's snapshot, every Rotation Channel
  // turns back. Nothing changes when canUndoFrom(step) is false.
  UndoOutcome undoFrom(Board& board, int step);
  int oldestStep() const { return window_.oldest(); }

 private:
  struct Slot {
    int step = -1;  // the step it holds; -1 never written
    BoardSnapshot snapshot;
  };
  std::vector<Slot> slots_;  // grows up to kSnapshotSlots
  UndoWindow window_;
};

}  // namespace rules

#pragma once
// One swipe: every movable Number Card moves one cell toward the edge, a card next to the edge
// may combine with the card on the edge cell. All decisions are taken here; the scene only
// animates the events and redraws the cells from the board afterwards.

#include <array>
#include <cstdint>
#include <span>

#include "board/rules/Board.h"

namespace rules {

struct SwipeEvent {
  enum class Kind : uint8_t { Slide, Combine };
  Kind kind = Kind::Slide;
  Cell from;          // the moving card's cell (empty afterwards unless a later card enters)
  Cell to;            // its destination; holds the event's result once the swipe is done
  Card mover;         // the moving card before the event (value or fraction, colour)
  Card ghost;         // the destination before the event (face, colour, lock, `run`)
  bool deleted = false;  // it slid into a Deletion Card: "trash.mp3" and a shrinking copy
  bool pops = false;     // the result pops (a combination, or a Function or Tinter Card used)
};

struct SwipeOutcome {
  // Each card moves at most once per swipe and the edge line never moves.
  static constexpr int kMaxEvents = Board::kMaxSide * (Board::kMaxSide - 1);
  bool moved = false;
  int eventCount = 0;
  std::array<SwipeEvent, kMaxEvents> eventSlots{};
  // In the order the swipe took them: lines from column/row 0, each line from the edge inward.
  std::span<const SwipeEvent> events() const { return {eventSlots.data(), size_t(eventCount)}; }
  bool anyDeleted() const;
};

// Performs one swipe (1 up, 2 down, 3 left, 4 right) on the board. A direction outside 1..4
// moves nothing.
SwipeOutcome applySwipe(Board& board, int direction);
// The same swipe without recording events (solver, generator, tools). True if anything moved.
bool applySwipeNoEvents(Board& board, int direction);

// Cells a board-wide step changed, in the order it visited them (columns from 0, each from
// row 0 up).
struct CellList {
  static constexpr int kMaxCells = Board::kMaxSide * Board::kMaxSide;
  int count = 0;
  std::array<Cell, kMaxCells> slots{};
  void add(Cell c) { slots[size_t(count++)] = c; }
  std::span<const Cell> cells() const { return {slots.data(), size_t(count)}; }
};

// What the step after a move changed: the cards that counted down (their count was above 0)
// and the Rotation Channels that turned. The cells hold their new state.
struct AfterMoveOutcome {
  CellList ticked;
  CellList turned;
};

// After a swipe that moved: every card counts down and every Rotation Channel turns.
AfterMoveOutcome afterMove(Board& board);
// The same without the list (solver, generator, tools).
void afterMoveNoEvents(Board& board);

// A whole step as the game plays it: the swipe and, if anything moved, afterMove.
bool playSwipe(Board& board, int direction);

}  // namespace rules

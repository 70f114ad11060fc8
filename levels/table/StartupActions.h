#pragma once
// The start-up actions as changes of the board state, and the action stored for each level
// that the hint performs for the player. The scene's drag, pick and swap handlers end in these
// same changes (the Extra Card, Selector Card, Card Move and Operator Exchange completions).

#include "board/rules/Board.h"
#include "levels/table/LevelRecord.h"

namespace levels {

struct StartupAction {
  enum class Kind { kNone, kExtraCard, kSelector, kCardMove, kOperatorExchange };
  Kind kind = Kind::kNone;
  rules::Cell from;    // Card Move: the card picked up
  rules::Cell to;      // Extra Card and Card Move: the blank target; Selector: its cell
  int choice = 0;      // Selector: choice k gives the Number Card k + 1
  int directionA = 0;  // Operator Exchange: the two directions (1 up, 2 down, 3 left, 4 right)
  int directionB = 0;
};

// The stored action of `level`; kind kNone for a level without a start-up element.
StartupAction storedStartupAction(int level);

// Extra Card: a blank cell (not filled) takes the card's value, colour, Function Card kind and
// countdown; Block and Lock only when it does not count (a countdown sets them anyway).
// False, and no change, when the cell is outside the grid or filled.
bool placeExtraCard(rules::Board& board, const CardRecord& extra, rules::Cell to);

// Selector Card: the cell becomes the Number Card choice + 1 (choice 0 to 8).
bool chooseSelectorNumber(rules::Board& board, rules::Cell cell, int choice);

// Card Move Mode: the filled card at `from` moves to the blank cell `to`, which takes its
// attributes as the Extra Card does; `from` becomes empty. No exchange onto a filled cell.
bool moveBoardCard(rules::Board& board, rules::Cell from, rules::Cell to);

// Operator Exchange Mode: directions a and b use each other's operators from now on.
bool exchangeOperators(rules::Board& board, int directionA, int directionB);

// Performs `action` for a level laid out from `record` (the Extra Card comes from the record).
// False when the action does not fit the record or the board; the board is then unchanged.
bool performStartupAction(const LevelRecord& record, const StartupAction& action,
                          rules::Board& board);
// The level's stored action; true (and nothing done) for a level without one.
bool performStoredStartupAction(const LevelRecord& record, rules::Board& board);

}  // namespace levels

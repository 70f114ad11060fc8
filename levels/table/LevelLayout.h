#pragma once
// Laying a level record out on a rules board: what building a level does to the board state.
// The start-up element (Extra Card, Selector Card, start-up mode) is not performed here; it
// waits for the player (StartupActions.h).

#include "board/rules/Board.h"
#include "levels/table/LevelRecord.h"

namespace levels {

// Gives a card the attributes of a record: the five-attribute setall, the six-attribute one
// for a Countdown Card, then the fraction for a hand-written board.
void applyCard(const CardRecord& record, rules::Card& card);

// A fresh 3 x 3 board with default operators, then the cells column by column from the left,
// each column from the bottom up, then the Color Areas and channels.
void layOutCells(const CardGrid& cells, const BackgroundGrid& backgrounds, rules::Board& board);

// The board of a record. Levels 1 and 2 set only the values of their Number Cards.
void layOutLevel(const LevelRecord& record, rules::Board& board);

// The board of level `level`; false and no change outside 1 to 160.
bool layOutLevel(int level, rules::Board& board);

}  // namespace levels

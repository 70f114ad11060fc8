/*
 * Looks up the start-up action stored for a level number and carries it out on a board already
 * laid out from that level's record. The action and the record must agree on the kind of element,
 * and for a selector also on its cell, before anything is written. Each change tests its cells or
 * directions first and writes only after that, so a false result leaves the board as it was. The
 * Extra Card and the moved card share one transfer, so both follow the same countdown rule.
 */
#include "levels/table/StartupActions.h"

#include <initializer_list>

#include "levels/table/BoardFormat.h"
#include "levels/table/LevelLayout.h"

namespace levels {
namespace {

using Kind = StartupAction::Kind;

StartupAction extraTo(int column, int row) {
  StartupAction a;
  a.kind = Kind::kExtraCard;
  a.to = {static_cast<int8_t>(column), static_cast<int8_t>(row)};
  return a;
}
// The choice counts from 0, so the 7 stored for level 144 puts the Number Card 8 in cell b1.
StartupAction selectorAt(int column, int row, int choice) {
  StartupAction a;
  a.kind = Kind::kSelector;
  a.to = {static_cast<int8_t>(column), static_cast<int8_t>(row)};
  a.choice = choice;
  return a;
}
StartupAction cardMove(int fromColumn, int fromRow, int toColumn, int toRow) {
  StartupAction a;
  a.kind = Kind::kCardMove;
  a.from = {static_cast<int8_t>(fromColumn), static_cast<int8_t>(fromRow)};
  a.to = {static_cast<int8_t>(toColumn), static_cast<int8_t>(toRow)};
  return a;
}
StartupAction exchange(int a, int b) {
  StartupAction action;
  action.kind = Kind::kOperatorExchange;
  action.directionA = a;
  action.directionB = b;
  return action;
}

bool isIn(int level, std::initializer_list<int> levels) {
  for (int l : levels) {
    if (l == level) return true;
  }
  return false;
}

// The transfer of a carried card onto a blank cell, shared by the Extra Card and Card Move.
void transferCard(const CardRecord& carried, rules::Card& target) {
  // A count of 0 means no countdown. With a count of 3 and lock set, the target is given 0 for
  // Block and Lock and 3 for the count, leaving both to the countdown.
  const bool counting = carried.count != 0;
  target.setall(carried.number, counting ? 0 : carried.block, counting ? 0 : carried.lock,
                carried.color, carried.run, carried.count);
  // The numerator and denominator are not among the arguments of setall, so a fraction needs this
  // second call or its parts would be lost.
  if (carried.isFraction()) target.setFenshu(carried.fenzi, carried.fenmu);
}

}  // namespace

// The level groups are disjoint, so the order of the tests does not matter. A level listed nowhere
// falls to the default and gets kind kNone, which is accepted only if its record has no start-up
// element.
StartupAction storedStartupAction(int level) {
  // Cells are (column, row) with row 0 at the bottom.
  if (isIn(level, {91, 93, 95, 96, 99, 119})) return extraTo(1, 1);
  if (isIn(level, {92, 98})) return extraTo(0, 0);
  if (isIn(level, {94, 97})) return extraTo(2, 0);
  if (isIn(level, {100, 156})) return extraTo(1, 2);
  if (level == 109) return extraTo(1, 0);

  if (isIn(level, {121, 122, 124})) return exchange(3, 2);
  if (isIn(level, {123, 126, 129})) return exchange(3, 4);
  if (isIn(level, {125, 127})) return exchange(3, 1);
  if (isIn(level, {128, 130})) return exchange(2, 4);
  if (level == 157) return exchange(1, 2);

  switch (level) {
    case 131: return cardMove(0, 2, 2, 2);
    case 132: return cardMove(2, 0, 1, 2);
    case 133: return cardMove(1, 1, 0, 2);
    case 134: return cardMove(1, 2, 1, 1);
    case 135:
    case 137: return cardMove(0, 1, 1, 1);
    case 136: return cardMove(0, 2, 2, 0);
    case 138: return cardMove(1, 2, 0, 1);
    case 139: return cardMove(0, 1, 1, 0);
    case 140: return cardMove(2, 2, 1, 0);
    case 158: return cardMove(2, 0, 0, 1);

    case 141: return selectorAt(1, 2, 2);
    case 142: return selectorAt(0, 2, 1);
    case 143:
    case 150: return selectorAt(1, 2, 1);
    case 144: return selectorAt(1, 2, 7);
    case 145:
    case 148: return selectorAt(1, 2, 6);
    case 146: return selectorAt(2, 0, 0);
    case 147: return selectorAt(2, 1, 2);
    case 149: return selectorAt(1, 0, 3);
    case 159: return selectorAt(1, 1, 1);
    default: return StartupAction{};
  }
}

bool placeExtraCard(rules::Board& board, const CardRecord& extra, rules::Cell to) {
  // The grid test comes first so that the board is never asked for a card outside it.
  if (!board.contains(to.column, to.row) || board.card(to).isfilled()) return false;
  transferCard(extra, board.card(to));
  return true;
}

bool chooseSelectorNumber(rules::Board& board, rules::Cell cell, int choice) {
  if (!board.contains(cell.column, cell.row) || choice < 0 || choice > 8) return false;
  // Unlike the Extra Card and the Card Move, this does not ask whether the cell is blank: whatever
  // stood there is overwritten.
  board.card(cell).setall(choice + 1, 0, 0, 0, 0);
  return true;
}

bool moveBoardCard(rules::Board& board, rules::Cell from, rules::Cell to) {
  if (!board.contains(from.column, from.row) || !board.contains(to.column, to.row)) return false;
  if (from == to || !board.card(from).isfilled() || board.card(to).isfilled()) return false;
  // Reading the card into a record lets the transfer treat it just like an Extra Card, fractions
  // and countdown included.
  const CardRecord carried = cardRecordOf(board.card(from));
  transferCard(carried, board.card(to));
  board.card(from).setall(0, 0, 0, 0, 0, 0);
  return true;
}

bool exchangeOperators(rules::Board& board, int directionA, int directionB) {
  if (directionA < 1 || directionA > 4 || directionB < 1 || directionB > 4) return false;
  // Exchanging a direction with itself would change nothing, so it is reported as a failure and
  // not as a performed action.
  if (directionA == directionB) return false;
  board.swapOperators(directionA, directionB);
  return true;
}

bool performStartupAction(const LevelRecord& record, const StartupAction& action,
                          rules::Board& board) {
  switch (action.kind) {
    // A level that has an element but no stored action fails here, so the gap is reported and does
    // not pass as nothing to do.
    case Kind::kNone: return !record.hasStartupElement();
    case Kind::kExtraCard:
      return record.extraCard && placeExtraCard(board, *record.extraCard, action.to);
    case Kind::kSelector:
      // The stored cell has to be the record's own selector cell. For level 141 that is column 1,
      // row 2; a record with its selector elsewhere gives false.
      return record.selector &&
             record.selector->column == action.to.column &&
             record.selector->row == action.to.row &&
             chooseSelectorNumber(board, action.to, action.choice);
    case Kind::kCardMove:
      return record.mode == StartupMode::kCardMove && moveBoardCard(board, action.from, action.to);
    case Kind::kOperatorExchange:
      return record.mode == StartupMode::kOperatorExchange &&
             exchangeOperators(board, action.directionA, action.directionB);
  }
  // Reached only when kind holds a value that is not one of the enumerators, as each case above
  // returns.
  return false;
}

bool performStoredStartupAction(const LevelRecord& record, rules::Board& board) {
  return performStartupAction(record, storedStartupAction(record.level), board);
}

}  // namespace levels

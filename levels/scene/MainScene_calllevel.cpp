// Building a level's board from its record: the level table lays the record out on the board
// in play (levels::layOutLevel), the cards show it, then the start-up element waits.

#include "app/MainScene.h"
#include "board/rules/Board.h"
#include "levels/table/LevelLayout.h"
#include "levels/table/LevelTable.h"

void MainScene::calllevel(int level) {
  const levels::LevelRecord* record = levels::findLevel(level);
  if (record == nullptr) return;  // nothing built, nothing saved

  // Handlers of a start-up element the last board still waited for go with it.
  removestartuplisteners();
  rules::Board laid;
  levels::layOutLevel(*record, laid);
  setBoard(laid, record->goal);  // "XY" is written before any card exists
  resetcalnum();

  if (record->extraCard) {
    const levels::CardRecord& x = *record->extraCard;
    setcardEX(x.number, x.block, x.lock, x.color, x.run, x.count);
  } else if (record->selector) {
    setCcard(record->selector->column, record->selector->row);
  } else if (record->mode == levels::StartupMode::kOperatorExchange) {
    setcalmode();
  } else if (record->mode == levels::StartupMode::kCardMove) {
    setmmode();
  }

  scheduleguides(level);
}

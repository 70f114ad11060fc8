// Building a level's board from its record: grid, cards, backgrounds, start-up element.

#include "app/MainScene.h"
#include "board/CardSprite.h"
#include "board/startup/StartupSupport.h"
#include "levels/table/LevelTable.h"

void MainScene::calllevel(int level) {
  const levels::LevelRecord* record = levels::findLevel(level);
  if (record == nullptr) return;  // nothing built, nothing saved

  // Handlers of a start-up element the last board still waited for go with it.
  removestartuplisteners();
  // "XY" is written before any card exists: the cards size themselves from it.
  setxy(record->columns, record->rows);
  resetcalnum();
  board.goal = record->goal;

  if (level <= 2) {
    // The first two levels hold Number Cards only and set just their values.
    for (int c = 0; c < record->columns; ++c) {
      for (int r = 0; r < record->rows; ++r) {
        const int number = record->cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)].number;
        if (number != 0) cardAt(c, r).setNumber(number);
      }
    }
  } else {
    // Column by column from the left, each column from the bottom up.
    for (int c = 0; c < record->columns; ++c) {
      for (int r = 0; r < record->rows; ++r) {
        const levels::CardRecord& cell =
            record->cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
        if (cell.count != 0) {
          cardAt(c, r).setall(cell.number, cell.block, cell.lock, cell.color, cell.run, cell.count);
        } else {
          cardAt(c, r).setall(cell.number, cell.block, cell.lock, cell.color, cell.run);
        }
      }
    }
  }

  for (int c = 0; c < record->columns; ++c) {
    for (int r = 0; r < record->rows; ++r) {
      const levels::BackgroundRecord& bg =
          record->backgrounds[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
      CardSprite& cell = backgroundAt(c, r);
      if (bg.color != 0) cell.setBGColor(bg.color);
      if (bg.gear != 0) {
        cell.setBGfx(bg.fx, bg.gear);
      } else if (bg.fx != 0) {
        cell.setBGfx(bg.fx);
      }
    }
  }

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

// After a move and on undo: countdowns, Rotation Channels, snapshots, the step label.

#include <string>

#include "app/MainScene.h"
#include "board/CardSprite.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/actions/Actions.h"
#include "shell/SoundGate.h"
#include "shell/text/UiTexts.h"

void MainScene::countdown() {
  if (!board.cards[0][0]) return;
  for (int i = 0; i < board.columns; ++i) {
    for (int j = 0; j < board.rows; ++j) {
      cardAt(i, j).countdown();
      if (backgroundAt(i, j).getBGgear()) backgroundAt(i, j).turngear();
    }
  }
}

void MainScene::savea(int step) {
  if (!board.cards[0][0]) return;
  for (int i = 0; i < board.columns; ++i) {
    for (int j = 0; j < board.rows; ++j) cardAt(i, j).save(step);
  }
  // A save at step 0 starts the board's history again (a board laid out, a start-up action
  // done); later saves may overwrite the oldest slot.
  if (step == 0) board.undo.reset();
  board.undo.saved(step);
}

void MainScene::callundo() {
  if (board.step > 0 && inplay() && board.cards[0][0] && board.undo.canUndoFrom(board.step)) {
    soundgate::playEffect("pop.mp3");
    --board.step;
    for (int i = 0; i < board.columns; ++i) {
      for (int j = 0; j < board.rows; ++j) {
        cardAt(i, j).back(board.step);
        if (backgroundAt(i, j).getBGgear()) backgroundAt(i, j).returngear();
      }
    }
    checkhint();
    changestepnow();
  }
  // The button shakes every time, also when there was nothing to undo.
  if (qe::MenuItemImage* button = screens.undo.get()) {
    button->setEnabled(false);
    button->runAction(qe::Sequence::create(
        qe::MoveBy::create(0.1f, {-30, 0}), qe::MoveBy::create(0.1f, {30, 0}),
        qe::CallFunc::create([button] { button->setEnabled(true); })));
  }
}

void MainScene::changestepnow() {
  if (timeMode.active || !screens.stepLabel) return;
  const std::optional<std::string_view> prefix = texts::stepPrefix(language.index);
  if (!prefix) return;
  std::string text(*prefix);
  text.append(std::to_string(board.step)).append(" / ").append(std::to_string(solutionlength()));
  screens.stepLabel->setString(text);
}

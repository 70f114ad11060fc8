// After a move and on undo: countdowns, Rotation Channels, snapshots, the step label. The rules
// core changes the board in play and keeps its history; the cards show what it changed.

#include <cstddef>
#include <string>

#include "app/MainScene.h"
#include "board/CardSprite.h"
#include "board/rules/History.h"
#include "board/rules/Swipe.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/actions/Actions.h"
#include "shell/SoundGate.h"
#include "shell/text/UiTexts.h"

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void MainScene::countdown() {
  if (!board.cards[0][0]) return;
  const rules::AfterMoveOutcome out = rules::afterMove(board.core);
  for (const rules::Cell& c : out.ticked.cells()) {
    cardAt(c.column, c.row).showTick(board.core.card(c));
  }
  for (const rules::Cell& c : out.turned.cells()) {
    backgroundAt(c.column, c.row).showTurn(board.core.background(c), 1);
  }
}

void MainScene::savea(int step) {
  if (!board.cards[0][0]) return;
  // Step 0 starts the board's history again (a board laid out, a start-up action done);
  // later saves may overwrite the oldest slot.
  board.history.save(board.core, step);
}

void MainScene::callundo() {
  if (board.step > 0 && inplay() && board.cards[0][0] && board.history.canUndoFrom(board.step)) {
    soundgate::playEffect("pop.mp3");
    const rules::UndoOutcome out = board.history.undoFrom(board.core, board.step);
    --board.step;
    for (int i = 0; i < board.columns; ++i) {
      for (int j = 0; j < board.rows; ++j) cardAt(i, j).back(out.restored->cards[at(i)][at(j)]);
    }
    for (const rules::Cell& c : out.turnedBack.cells()) {
      backgroundAt(c.column, c.row).showTurn(board.core.background(c), -1);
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

// What every start-up mode shares: the end of an action, the stored action the hint replays,
// and dropping the handlers when the board is left.

#include "app/MainScene.h"
#include "board/CardSprite.h"
#include "board/startup/StartupSupport.h"
#include "engine/actions/Actions.h"
#include "levels/table/StartupActions.h"

void MainScene::revealafter(CardSprite& cell, float seconds) {
  qe::Sprite* face = cell.getCardLayer();
  face->setVisible(false);
  face->runAction(qe::Sequence::create(qe::DelayTime::create(seconds), qe::Show::create(),
                                       qe::CallFunc::create([this] { finishstartup(); })));
}

void MainScene::finishstartup() {
  // The action is now part of the starting position: undo never takes it back.
  startup::resumeSwipes(*this);
  savea(board.step);
}

void MainScene::performstartup() {
  const levels::StartupAction action = levels::storedStartupAction(board.level);
  using Kind = levels::StartupAction::Kind;
  switch (action.kind) {
    case Kind::kNone:
      return;
    case Kind::kExtraCard:
      moveEX(action.to.column, action.to.row);
      return;
    case Kind::kSelector:
      moveCC(action.to.column, action.to.row, action.choice);
      return;
    case Kind::kCardMove:
      moveMM(action.from.column, action.from.row, action.to.column, action.to.row);
      return;
    case Kind::kOperatorExchange:
      movecal(action.directionA, action.directionB);
      return;
  }
}

void MainScene::removestartuplisteners() {
  startup::dropListener(startupTouch.extraCard);
  startup::dropListener(startupTouch.selector);
  for (auto& listener : startupTouch.choices) startup::dropListener(listener);
  for (auto& column : startupTouch.copies) {
    for (auto& listener : column) startup::dropListener(listener);
  }
  startup.shakeOnStart = false;
  startup::resumeSwipes(*this);
}

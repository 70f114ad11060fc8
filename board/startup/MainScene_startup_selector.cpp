// The Selector Card: touched, it offers the Number Cards 1 to 9; the one picked takes its cell.

#include "app/MainScene.h"
#include "board/CardSprite.h"
#include "board/startup/StartupSupport.h"
#include "engine/actions/Actions.h"
#include "levels/table/StartupActions.h"
#include "shell/SoundGate.h"

namespace {

constexpr float kJumpTime = 0.3f;
constexpr float kJumpHeight = 50;
constexpr float kChoiceInterval = 0.05f;  // choice k appears after k intervals
constexpr float kChoiceGrow = 0.05f;
constexpr float kChoiceScale = 0.5f;
constexpr float kButtonsHeld = 1.0f;
constexpr float kPickTime = 0.5f;

}  // namespace

// An out-of-grid cell changes nothing. Otherwise the cell is noted in startupTouch and a handler
// is left waiting on its card layer; that handler opens the choices through popCcard, and a pick
// there goes on to moveCcard.
void MainScene::setCcard(int column, int row) {
  if (!startup::inGrid(*this, column, row)) return;
  CardSprite& cell = cardAt(column, row);
  cell.setCcard();
  startupTouch.selectorColumn = column;
  startupTouch.selectorRow = row;
  // Overwriting the pointer alone would leave an earlier handler registered with the dispatcher.
  startup::dropListener(startupTouch.selector);
  CardSprite* card = &cell;
  startupTouch.selector = startup::addDragListener(
      cell, *cell.getCardLayer(),
      {[this, card, column, row](qe::Touch*) {
         soundgate::playEffect("pop.mp3");
         card->getCardLayer()->runAction(
             qe::JumpBy::create(kJumpTime, qe::Vec2(0, 0), kJumpHeight, 2));
         popCcard(card, column, row);
       },
       {}, {}});
  startup::pauseSwipes(*this);
}

void MainScene::popCcard(CardSprite* /*card*/, int column, int row) {
  // Dropped first, so a second tap on the card cannot open the choices again.
  startup::dropListener(startupTouch.selector);
  setlevelbuttons(false);
  startup::after(*this, kButtonsHeld, [this] {
    // A quick player may have won meanwhile: the win keeps its own buttons disabled.
    if (inplay() && !flow.guidedPlay) setlevelbuttons(true);
  });
  for (int k = 0; k < StartupTouchState::kChoices; ++k) {
    CardSprite* choice = board.palette[static_cast<std::size_t>(k)].get();
    if (choice == nullptr) continue;
    qe::Sprite* face = choice->getCardLayer();
    // The home place is kept because moveCcard flies the picked face away and needs somewhere to
    // put it back.
    startupTouch.choiceHomes[static_cast<std::size_t>(k)] = face->getPosition();
    face->stopAllActions();
    face->setScale(0);
    // Show undoes the hiding a previous pick left on the face. Choice 4 waits 0.2 s and reaches
    // half size at 0.25 s.
    face->runAction(qe::Sequence::create(
        qe::DelayTime::create(kChoiceInterval * static_cast<float>(k)), qe::Show::create(),
        qe::ScaleTo::create(kChoiceGrow, kChoiceScale)));
    choice->setVisible(true);
    auto& listener = startupTouch.choices[static_cast<std::size_t>(k)];
    startup::dropListener(listener);
    listener = startup::addDragListener(
        *choice, *face, {[this, k, column, row](qe::Touch*) { moveCcard(k, column, row); }, {}, {}});
  }
}

void MainScene::moveCcard(int choice, int column, int row) {
  if (choice < 0 || choice >= StartupTouchState::kChoices) return;
  if (!startup::inGrid(*this, column, row)) return;
  CardSprite* picked = board.palette[static_cast<std::size_t>(choice)].get();
  if (picked == nullptr) return;
  soundgate::playEffect("pop.mp3");
  // With the choices' handlers gone, a second number cannot be taken while the first one flies.
  for (auto& listener : startupTouch.choices) startup::dropListener(listener);

  startup::after(*this, kPickTime, [this] {
    for (int k = 0; k < StartupTouchState::kChoices; ++k) {
      if (board.palette[static_cast<std::size_t>(k)]) {
        board.palette[static_cast<std::size_t>(k)]->getCardLayer()->setVisible(false);
      }
    }
  });
  qe::Sprite* face = picked->getCardLayer();
  // Ends a pop-up still running, whose scaling to 0.5 would work against the growth to 1.
  face->stopAllActions();
  // The cell's centre is converted to the picked card's space, in which its face moves. The face
  // is hidden before Place, which keeps the jump home out of sight.
  face->runAction(qe::Sequence::create(
      qe::Spawn::create(
          qe::MoveTo::create(kPickTime,
                             picked->convertToNodeSpace(cellCentre(column, row))),
          qe::ScaleTo::create(kPickTime, 1)),
      qe::Hide::create(),
      qe::Place::create(startupTouch.choiceHomes[static_cast<std::size_t>(choice)])));

  // The core gets the number before takeCard below reads it back; the cell's reveal is given the
  // flight time.
  levels::chooseSelectorNumber(board.core, {static_cast<int8_t>(column), static_cast<int8_t>(row)},
                               choice);
  CardSprite& cell = cardAt(column, row);
  cell.takeCard(board.core.card(column, row));
  revealafter(cell, kPickTime);
}

// Applies choice k with no flight, and only while the selector's handler still waits: once
// popCcard or an earlier call has dropped it, this returns with nothing changed.
void MainScene::moveCC(int column, int row, int k) {
  if (!startup::inGrid(*this, column, row) || k < 0 || k >= StartupTouchState::kChoices) return;
  if (!startup::pending(startupTouch.selector)) return;  // no Selector Card waiting
  startup::dropListener(startupTouch.selector);
  startup::resumeSwipes(*this);
  levels::chooseSelectorNumber(board.core, {static_cast<int8_t>(column), static_cast<int8_t>(row)}, k);
  cardAt(column, row).takeCard(board.core.card(column, row));
  savea(board.step);
}

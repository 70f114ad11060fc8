// The Extra Card: dragged from beside the grid onto a blank cell before play starts.

#include "app/MainScene.h"
#include "board/CardSprite.h"
#include "board/startup/StartupSupport.h"
#include "engine/actions/Actions.h"
#include "levels/table/BoardFormat.h"
#include "levels/table/StartupActions.h"
#include "shell/SoundGate.h"

// Takes one extra card from its slot beside the grid to a blank cell before play begins. setcardEX
// loads the card, remembers the slot and holds swipes; a release goes to checkEX, a hint to
// moveEX, and both hand a checked cell to placeextra. The drag listener doubles as the sign that
// the card is still to be placed: placeextra drops it first, so later calls to either do nothing.
// revealafter shows the grid card and frees the swipes.
void MainScene::setcardEX(int number, int block, int lock, int color, int run, int count) {
  CardSprite* extra = board.extraCard.get();
  if (extra == nullptr) return;
  extra->setall(number, block, lock, color, run, count);
  startup::dropListener(startupTouch.extraCard);
  qe::Sprite* face = extra->getCardLayer();
  startupTouch.extraHome = face->getPosition();  // its slot beside the grid
  startupTouch.extraCard = startup::addDragListener(
      *extra, *face,
      {[face](qe::Touch*) {
         soundgate::playEffect("pop.mp3");
         // A card caught while gliding back to its slot must stop first, or the glide would go on
         // moving it away from the finger.
         face->stopAllActions();
         face->setOpacity(startup::kDragOpacity);
       },
       [face](qe::Touch* finger) { face->setPosition(face->getPosition() + finger->getDelta()); },
       [this, extra, face](qe::Touch*) {
         face->setOpacity(255);
         checkEX(extra->convertToWorldSpace(face->getPosition()));
       }});
  startup::pauseSwipes(*this);
}

void MainScene::checkEX(qe::Vec2 p) {
  CardSprite* extra = board.extraCard.get();
  if (extra == nullptr || !startup::pending(startupTouch.extraCard)) return;
  qe::Sprite* face = extra->getCardLayer();
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.columns; ++c) {
      if (board.core.card(c, r).isfilled() || !startup::cardRect(cardAt(c, r)).containsPoint(p)) {
        continue;
      }
      startup::after(*this, startup::kDropTime, [] { soundgate::playEffect("popout.mp3"); });
      placeextra(c, r, startup::kDropTime);
      return;
    }
  }
  // No blank cell under the card: back to its slot, to be dragged again.
  face->runAction(qe::MoveTo::create(startup::kExtraReturnTime, startupTouch.extraHome));
}

void MainScene::moveEX(int column, int row) {
  if (board.extraCard == nullptr || !startup::pending(startupTouch.extraCard)) return;
  if (!startup::inGrid(*this, column, row)) return;
  if (board.core.card(column, row).isfilled()) return;
  placeextra(column, row, startup::kHintedTime);
}

// Both callers have already made sure that the extra card exists and that the target is a blank
// cell, so neither is tested here.
void MainScene::placeextra(int column, int row, float seconds) {
  CardSprite* extra = board.extraCard.get();
  qe::Sprite* face = extra->getCardLayer();
  startup::dropListener(startupTouch.extraCard);
  face->stopAllActions();
  face->setOpacity(255);
  face->runAction(qe::Sequence::create(
      qe::MoveTo::create(seconds, extra->convertToNodeSpace(cellCentre(column, row))),
      qe::Hide::create(), qe::Place::create(startupTouch.extraHome)));

  // The core takes the card at once; the grid sprite is loaded from it but stays hidden until the
  // flight of `seconds` ends.
  levels::placeExtraCard(board.core, levels::cardRecordOf(extra->card()),
                         {static_cast<int8_t>(column), static_cast<int8_t>(row)});
  CardSprite& cell = cardAt(column, row);
  cell.takeCard(board.core.card(column, row));
  revealafter(cell, seconds);
}

// One swipe on the board: the rules core decides every move and combination on the board in
// play (BoardState::core); this file applies its outcome to the cards and animates it. None of the animation call-backs changes a card's
// attributes.

#include <cstddef>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "board/CardSprite.h"
#include "board/rules/Swipe.h"
#include "engine/actions/Actions.h"
#include "shell/SoundGate.h"

namespace {

constexpr float kMoveTime = 0.25f;  // the slide, and the time swipes stay blocked
constexpr float kPopTime = 0.1f;
constexpr float kDeleteShrinkTime = 0.2f;
constexpr float kTrashDelay = 0.3f;
constexpr int kDeletedCopyZ = 14;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

qe::Vec2 slideVector(int direction, int pitch) {
  const float c = static_cast<float>(pitch);
  switch (direction) {
    case rules::kUp: return {0, c};
    case rules::kDown: return {0, -c};
    case rules::kLeft: return {-c, 0};
    case rules::kRight: return {c, 0};
    default: return {};
  }
}

void clearCopy(CardSprite& copy) {
  copy.setNumber(0);
  copy.setBlock(false);
  copy.setLock(false);
  copy.setRun(0);
  copy.setColor(0);
}

qe::Ptr<qe::Action> popAction() {
  return qe::Sequence::create(qe::ScaleTo::create(kPopTime, 1.2f), qe::ScaleTo::create(kPopTime, 1));
}

}  // namespace

bool MainScene::moveUp() { return performMove(rules::kUp); }
bool MainScene::moveDown() { return performMove(rules::kDown); }
bool MainScene::moveLeft() { return performMove(rules::kLeft); }
bool MainScene::moveRight() { return performMove(rules::kRight); }

bool MainScene::performMove(int direction) {
  if (!board.cards[0][0]) return false;  // no board has been built
  const int pitch = cardPitch();
  for (int i = 0; i < board.columns; ++i) {
    for (int j = 0; j < board.rows; ++j) {
      clearCopy(*board.movers[at(i)][at(j)]);
      clearCopy(*board.ghosts[at(i)][at(j)]);
    }
  }

  const rules::SwipeOutcome outcome = rules::applySwipe(board.core, direction);
  if (!outcome.moved) return false;

  const qe::Vec2 slide = slideVector(direction, pitch);
  for (const rules::SwipeEvent& e : outcome.events()) {
    CardSprite& mover = *board.movers[at(e.from.column)][at(e.from.row)];
    CardSprite& ghost = *board.ghosts[at(e.to.column)][at(e.to.row)];
    CardSprite& destination = cardAt(e.to.column, e.to.row);

    // The copy of the moving card slides from its cell.
    mover.showFace(e.mover);
    qe::Sprite* moverFace = mover.getCardLayer();
    moverFace->stopAllActions();
    moverFace->setPosition(cellCentre(e.from.column, e.from.row));
    moverFace->setVisible(true);
    moverFace->runAction(qe::Sequence::create(
        qe::EaseIn::create(qe::MoveBy::create(kMoveTime, slide), 2), qe::Hide::create()));

    // The copy of the destination shows what it looked like before.
    if (e.kind == rules::SwipeEvent::Kind::Combine) {
      ghost.showFace(e.ghost);
      ghost.setLock(e.ghost.getLock());
    } else if (e.ghost.getRun() != 0) {
      ghost.setRun(e.ghost.getRun());
    }
    qe::Sprite* ghostFace = ghost.getCardLayer();
    ghostFace->setVisible(true);
    ghostFace->runAction(qe::Sequence::create(qe::DelayTime::create(kMoveTime), qe::Hide::create()));

    qe::Sprite* face = destination.getCardLayer();
    if (e.kind == rules::SwipeEvent::Kind::Slide) {
      face->setVisible(false);
      if (e.pops) {
        face->runAction(qe::Sequence::create(qe::DelayTime::create(kMoveTime), qe::Show::create(),
                                             popAction()));
      } else {
        face->runAction(qe::Sequence::create(qe::DelayTime::create(kMoveTime), qe::Show::create()));
      }
    } else {
      face->runAction(qe::Sequence::create(qe::DelayTime::create(kMoveTime), popAction()));
    }

    if (e.deleted) {
      // The deleted card appears on the Deletion Card and shrinks away.
      const qe::Vec2 p = cellCentre(e.to.column, e.to.row);
      qe::Ptr<CardSprite> gone = CardSprite::createCardSprite(0, false, 0, 0, false, false, 0,
                                                              pitch, pitch, p.x, p.y);
      gone->showFace(e.mover);
      gone->getCardLayer()->setVisible(false);
      addChild(gone, kDeletedCopyZ);
      CardSprite* goneNode = gone.get();
      gone->getCardLayer()->runAction(qe::Sequence::create(
          qe::DelayTime::create(kMoveTime), qe::Show::create(),
          qe::ScaleTo::create(kDeleteShrinkTime, 0),
          qe::CallFunc::create([goneNode] { goneNode->removeFromParent(); })));
    }
  }

  // Every cell the swipe touched shows what the rules core left in it.
  for (const rules::SwipeEvent& e : outcome.events()) {
    cardAt(e.from.column, e.from.row).takeCard(board.core.card(e.from));
    cardAt(e.to.column, e.to.row).takeCard(board.core.card(e.to));
  }

  if (outcome.anyDeleted()) {
    runAction(qe::Sequence::create(qe::DelayTime::create(kTrashDelay),
                                   qe::CallFunc::create([] { soundgate::playEffect("trash.mp3"); })));
  }

  board.moving = true;
  stopAllActionsByTag(tags::kMoving);
  qe::Ptr<qe::Action> unblock = qe::Sequence::create(
      qe::DelayTime::create(kMoveTime), qe::CallFunc::create([this] { board.moving = false; }));
  unblock->setTag(tags::kMoving);
  runAction(unblock);
  return true;
}

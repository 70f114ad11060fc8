// Card Move Mode: before play, one card of the board is dragged to a blank cell.

#include "app/MainScene.h"
#include "board/CardSprite.h"
#include "board/startup/StartupSupport.h"
#include "engine/actions/Actions.h"
#include "levels/table/StartupActions.h"
#include "shell/SoundGate.h"

namespace {

// Lets the player, or the hint, move one filled card to a blank cell before play begins. Swipes
// are held while each filled cell has a draggable, wobbling copy standing in for its hidden grid
// card. A drag records the picked cell in `startup`, and the release looks for a blank cell under
// the copy; a miss sends it home. The drop and the hinted move both end in carrycard, which drops
// the listeners, changes the core board at once and lets the flight catch up.
constexpr float kCopyPopIn = 0.2f;

}  // namespace

// Arms the mode without showing the copies yet: the flag makes showcal call showshakingcopies when
// the board comes on show.
void MainScene::setmmode() {
  startup.shakeOnStart = true;
  startup::pauseSwipes(*this);
  for (int c = 0; c < board.columns; ++c) {
    for (int r = 0; r < board.rows; ++r) {
      if (!board.core.card(c, r).isfilled()) continue;
      CardSprite* copy = &startup::moverCard(*this, c, r);
      qe::Sprite* face = copy->getCardLayer();
      auto& listener = startupTouch.copies[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
      startup::dropListener(listener);
      listener = startup::addDragListener(
          *copy, *face,
          {[this, copy, face, c, r](qe::Touch* finger) {
             soundgate::playEffect("pop.mp3");
             face->setOpacity(startup::kDragOpacity);
             copy->setLocalZOrder(startup::kLiftedZ);  // over every card and copy it crosses
             copy->stopshake();
             // A finger on the wobbling copy's very edge may miss its card's rectangle: the
             // card picked up is then still the copy's own.
             if (!calxynow(finger->getLocation())) {
               startup.pickColumn = c;
               startup.pickRow = r;
             }
           },
           [face](qe::Touch* finger) { face->setPosition(face->getPosition() + finger->getDelta()); },
           [this, copy, face](qe::Touch*) {
             face->setOpacity(255);
             checkmmove(copy);
           }});
    }
  }
}

void MainScene::showshakingcopies() {
  // Cleared first so that a later showcal does not put the copies up again.
  startup.shakeOnStart = false;
  for (int c = 0; c < board.columns; ++c) {
    for (int r = 0; r < board.rows; ++r) {
      if (!board.core.card(c, r).isfilled()) continue;
      cardAt(c, r).getCardLayer()->setVisible(false);
      CardSprite& copy = startup::moverCard(*this, c, r);
      // A Countdown Card's Block and Lock come with its countdown.
      copy.takeCard(board.core.card(c, r));
      qe::Sprite* face = copy.getCardLayer();
      face->setScale(0);
      face->setVisible(true);
      face->runAction(qe::ScaleTo::create(kCopyPopIn, 1));
      copy.shake();
    }
  }
}

// Stores the cell whose card rectangle holds p as the picked cell, searching row by row from row
// 0. With no match it returns false and leaves the earlier pick as it was, so the caller has to
// set one.
bool MainScene::calxynow(qe::Vec2 p) {
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.columns; ++c) {
      if (!startup::cardRect(cardAt(c, r)).containsPoint(p)) continue;
      startup.pickColumn = c;
      startup.pickRow = r;
      return true;
    }
  }
  return false;
}

// Decides where a released copy goes. The copy node stays put and only its face is dragged, so the
// drop point is the face's position turned into world coordinates.
void MainScene::checkmmove(CardSprite* copy) {
  if (copy == nullptr) return;
  const qe::Vec2 p = copy->convertToWorldSpace(copy->getCardLayer()->getPosition());
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.columns; ++c) {
      // A drop on the copy's own cell counts as a miss: the core card there is still filled, since
      // nothing has moved in the core yet.
      if (board.core.card(c, r).isfilled() || !startup::cardRect(cardAt(c, r)).containsPoint(p)) {
        continue;
      }
      startup::after(*this, startup::kDropTime, [] { soundgate::playEffect("popout.mp3"); });
      carrycard(copy, startup.pickColumn, startup.pickRow, c, r, startup::kDropTime);
      return;
    }
  }
  // No blank cell under the copy: it goes back to its cell and wobbles again.
  for (auto& column : startupTouch.copies) {
    // No copy can be picked up while this one is on its way. The sequence below frees them after
    // three spans of kReturnTime: the travel home, the pause before the wobble and the pause after
    // it.
    for (auto& listener : column) startup::pauseListener(listener, true);
  }
  const qe::Vec2 home = copy->convertToNodeSpace(cellCentre(startup.pickColumn, startup.pickRow));
  copy->getCardLayer()->runAction(qe::Sequence::create(
      qe::MoveTo::create(startup::kReturnTime, home),
      qe::CallFunc::create([copy] { copy->setLocalZOrder(BoardState::kMoverZ); }),
      qe::DelayTime::create(startup::kReturnTime),
      qe::CallFunc::create([copy] { copy->shake(); }), qe::DelayTime::create(startup::kReturnTime),
      qe::CallFunc::create([this] {
        for (auto& column : startupTouch.copies) {
          for (auto& listener : column) startup::pauseListener(listener, false);
        }
      })));
}

// The hinted version of the drop. A source equal to the destination is turned away as well: if
// filled, it fails the test for a blank destination; if blank, the test for a filled source.
void MainScene::moveMM(int fromColumn, int fromRow, int toColumn, int toRow) {
  if (!startup::inGrid(*this, fromColumn, fromRow) || !startup::inGrid(*this, toColumn, toRow)) return;
  // carrycard drops these listeners, so a move that is already under way or done cannot be started
  // a second time.
  if (!cardmovepending()) return;
  if (!board.core.card(fromColumn, fromRow).isfilled()) return;
  if (board.core.card(toColumn, toRow).isfilled()) return;
  startup.shakeOnStart = false;
  CardSprite& copy = startup::moverCard(*this, fromColumn, fromRow);
  // The copy may never have been shown (the board rebuilt for a hint): give it the card.
  copy.takeCard(board.core.card(fromColumn, fromRow));
  qe::Sprite* face = copy.getCardLayer();
  face->stopAllActions();
  face->setScale(1);
  face->setRotation(0);
  face->setPosition(copy.convertToNodeSpace(cellCentre(fromColumn, fromRow)));
  carrycard(&copy, fromColumn, fromRow, toColumn, toRow, startup::kHintedTime);
}

bool MainScene::cardmovepending() const {
  for (const auto& column : startupTouch.copies) {
    for (const auto& listener : column) {
      if (startup::pending(listener)) return true;
    }
  }
  return false;
}

void MainScene::carrycard(CardSprite* copy, int fromColumn, int fromRow, int toColumn, int toRow,
                          float seconds) {
  // Every other copy goes (also one still on its way back from a missed drop), every card
  // of the grid comes back.
  for (int c = 0; c < board.columns; ++c) {
    for (int r = 0; r < board.rows; ++r) {
      CardSprite& other = startup::moverCard(*this, c, r);
      other.stopshake();
      if (&other != copy) {
        qe::Sprite* otherFace = other.getCardLayer();
        otherFace->stopAllActions();
        otherFace->setRotation(0);
        otherFace->setPosition(other.convertToNodeSpace(cellCentre(c, r)));
        otherFace->setVisible(false);
        other.setLocalZOrder(BoardState::kMoverZ);  // one cut short on its way home
      }
      cardAt(c, r).getCardLayer()->setVisible(true);
    }
  }
  for (auto& column : startupTouch.copies) {
    for (auto& listener : column) startup::dropListener(listener);
  }

  qe::Sprite* face = copy->getCardLayer();
  face->stopAllActions();  // the rest of its wobble cycle
  face->setRotation(0);
  copy->setVisible(true);
  face->setVisible(true);
  face->setOpacity(255);
  copy->setLocalZOrder(startup::kLiftedZ);
  const qe::Vec2 home = copy->convertToNodeSpace(cellCentre(fromColumn, fromRow));
  // The copy is hidden on arrival and only then put back on its own cell, so the jump home is not
  // seen.
  face->runAction(qe::Sequence::create(
      qe::MoveTo::create(seconds, copy->convertToNodeSpace(cellCentre(toColumn, toRow))),
      qe::Hide::create(), qe::Place::create(home),
      qe::CallFunc::create([copy] {
        copy->setCount(0);
        copy->setLocalZOrder(BoardState::kMoverZ);
      })));

  // The core changes now, not on landing. Swipes stay held until finishstartup, and both grid
  // sprites are reloaded from the core right after.
  levels::moveBoardCard(board.core, {static_cast<int8_t>(fromColumn), static_cast<int8_t>(fromRow)},
                        {static_cast<int8_t>(toColumn), static_cast<int8_t>(toRow)});
  cardAt(toColumn, toRow).takeCard(board.core.card(toColumn, toRow));
  cardAt(fromColumn, fromRow).takeCard(board.core.card(fromColumn, fromRow));
  for (int c = 0; c < board.columns; ++c) {
    for (int r = 0; r < board.rows; ++r) {
      if (&startup::moverCard(*this, c, r) != copy) startup::moverCard(*this, c, r).setCount(0);
    }
  }
  // Has to follow the loop above that shows every grid card, as it hides the destination again
  // until `seconds` have passed, the moment the copy arrives.
  revealafter(cardAt(toColumn, toRow), seconds);
}

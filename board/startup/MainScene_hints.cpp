// Hint arrows: one big arrow (tag 99) showing the next swipe of the level's stored solution.

#include "app/MainScene.h"
#include "app/Tags.h"
#include "board/startup/HintArrow.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"

void MainScene::checkhint() {
  removeChildByTag(tags::kHintArrow);
  if (!hint.display) return;
  switch (hint.mode) {
    case 1:  // the bought hint draws its own first arrow
      hint.display = false;
      return;
    case 2:  // the first three moves only
      if (board.step > 2) {
        hint.display = false;
        return;
      }
      break;
    case 3:
      break;
    default:
      return;
  }
  const hintarrow::Look* look = hintarrow::lookOf(hintdirection(board.level, board.step));
  if (look == nullptr) return;  // the solution has no move for this step

  const qe::Vec2 start(look->x + static_cast<float>(hintarrow::xOffset(layout)),
                       look->y + static_cast<float>(layout.margin));
  auto arrow = qe::Sprite::create(look->image);
  arrow->setPosition(start);
  arrow->runAction(qe::RepeatForever::create(qe::Sequence::create(
      qe::DelayTime::create(hintarrow::kPause), qe::MoveBy::create(hintarrow::kTravel, look->movement),
      qe::DelayTime::create(hintarrow::kPause), qe::Place::create(start))));
  addChild(arrow, hintarrow::kZOrder, tags::kHintArrow);
}

int MainScene::hintdirection(int level, int step) const {
  // Row 0 belongs to boards that are no level (the sample board).
  if (level < 0 || level >= static_cast<int>(hint.table.size())) return 0;
  if (step < 0 || step >= HintState::kMaxMoves) return 0;
  return hint.table[static_cast<std::size_t>(level)][static_cast<std::size_t>(step)];
}

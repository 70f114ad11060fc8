// The first-time guides of levels 1 and 2: frames around the cards, the operator and the goal
// to use, then the hint arrow; only the shown move is accepted (the swipe handler's gate).

#include "app/MainScene.h"
#include "app/Tags.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "levels/flow/FlowSupport.h"
#include "levels/guides/GuideSupport.h"

namespace {

constexpr int kFrameZ = 15;          // above the board's layers
constexpr float kArrowScale = 1.3f;
constexpr float kFrameShowsAt = 0.3f;
constexpr float kBlinkTime = 5;
constexpr int kBlinks = 3;

// The cards a guide frames, (column, row) from the bottom left, and the operator icon.
struct Framed {
  int column;
  int lowRow;
  int icon;        // 0 add (up), 1 subtract (down)
  bool goalFrame;  // level 1 frames the goal as well
};

Framed framedOf(int g) {
  if (g == 1) return {1, 0, 0, true};  // level 1's two cards 1 and 1 at b1 and b2: add them
  return {2, 1, 1, false};             // level 2's 24 and 3 at c2 and c3: subtract
}

qe::Ptr<qe::Action> pulse(float scale) {
  return qe::RepeatForever::create(
      qe::Sequence::create(qe::ScaleTo::create(0.4f, scale * 1.15f), qe::ScaleTo::create(0.4f, scale)));
}

}  // namespace

void MainScene::yindao(int g) {
  ++calls.yindao;
  calls.lastYindao = g;
  if (g != 1 && g != 2) return;
  flow.guidedPlay = true;
  guides::holdSwipes(*this);
  setlevelbuttons(false);
  const int level = board.level;
  // A button woken by an earlier timer meanwhile goes back to sleep.
  flowsupport::after(*this, 1, [this, level] {
    if (flow.guidedPlay && board.level == level) setlevelbuttons(false);
  }, tags::kGuideFrames);

  if (qe::Node* arrow = getChildByTag(tags::kHintArrow)) arrow->setVisible(false);
  showframe(g);
  flowsupport::after(*this, 0.5f, [this] {
    if (qe::Node* arrow = getChildByTag(tags::kHintArrow)) {
      arrow->setScale(kArrowScale);
      arrow->setVisible(true);
    }
  }, tags::kGuideFrames);
}

void MainScene::showframe(int g) {
  guides::holdSwipes(*this);
  for (const qe::Ptr<qe::Sprite>& frame : guides.frames) frame->removeFromParent();
  guides.frames.clear();

  const Framed what = framedOf(g);
  const qe::Vec2 cards = (cellCentre(what.column, what.lowRow) + cellCentre(what.column, what.lowRow + 1)) * 0.5f;
  qe::Ptr<qe::Sprite> cardFrame = qe::Sprite::create("frame2.png");
  cardFrame->setPosition(cards);
  cardFrame->setVisible(false);
  addChild(cardFrame, kFrameZ);
  guides.frames.push_back(cardFrame);

  qe::Ptr<qe::Sprite> iconFrame = qe::Sprite::create("frame3.png");
  if (qe::Sprite* icon = startupTouch.icons[static_cast<std::size_t>(what.icon)].get()) {
    iconFrame->setPosition(icon->getPosition());
  }
  addChild(iconFrame, kFrameZ);
  iconFrame->runAction(pulse(1));
  guides.frames.push_back(iconFrame);

  if (what.goalFrame) {
    qe::Ptr<qe::Sprite> goalFrame = qe::Sprite::create("frame4.png");
    if (screens.goalDisplay) goalFrame->setPosition(screens.goalDisplay->getPosition());
    goalFrame->setScale(1.5f);
    addChild(goalFrame, kFrameZ);
    goalFrame->runAction(pulse(1.5f));
    guides.frames.push_back(goalFrame);
  }

  auto blink = qe::Sequence::create(
      qe::DelayTime::create(kFrameShowsAt), qe::Show::create(), qe::Blink::create(kBlinkTime, kBlinks),
      qe::CallFunc::create([this] {
        for (const qe::Ptr<qe::Sprite>& frame : guides.frames) frame->removeFromParent();
        guides.frames.clear();
        guides::releaseSwipes(*this);
      }));
  blink->setTag(tags::kGuideFrames);
  cardFrame->runAction(blink);
}

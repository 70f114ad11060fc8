// Operator Exchange Mode: before play, two operator icons are swapped, and with them the
// operators of their swipe directions. Also the icons' places and pop-in when a board shows.

#include "app/MainScene.h"
#include "app/Tags.h"
#include "board/CardSprite.h"
#include "board/Random.h"
#include "board/startup/StartupSupport.h"
#include "board/startup/Wobble.h"
#include "engine/actions/Actions.h"
#include "levels/table/StartupActions.h"
#include "shell/SoundGate.h"

namespace {

// Swaps two operator icons before play and, with them, the operators of their directions.
// resetcalnum clears what the last board left, showcal pops the icons in, and setcalmode makes
// them wobble and draggable and holds swipes. A release goes to checkcal and a hint to movecal;
// both lead to exchangeicons, which changes the core at once and lets the flights follow. When the
// partner lands, settleicons fixes the places and finishstartup lets play begin. Icons are indexed
// 0 to 3 for up, down, left and right, one less than the direction codes.
constexpr float kPopInGrow = 0.2f;
constexpr float kPopInSettle = 0.1f;

}  // namespace

qe::Vec2 MainScene::operatorhome(int icon) const {
  // Up above the top row, down below row 0, left and right beside the grid at mid height.
  const float pitch = static_cast<float>(cardPitch());
  const qe::Vec2 bottomLeft = cellCentre(0, 0);
  const qe::Vec2 topRight = cellCentre(board.columns - 1, board.rows - 1);
  // With row 0 centred at y 300, the top row at 900 and a pitch of 200, middle is 600, the up icon
  // sits at 1100 and the down icon at 100.
  const float middle = (bottomLeft.y + topRight.y) / 2;
  const float centreX = layout.visibleSize.width / 2;
  switch (icon) {
    case 0: return {centreX, topRight.y + pitch};
    case 1: return {centreX, bottomLeft.y - pitch};
    case 2: return {bottomLeft.x - pitch, middle};
    default: return {topRight.x + pitch, middle};
  }
}

void MainScene::resetcalnum() {
  stopActionByTag(tags::kIconWobbleStart);
  board.core.resetOperators();
  startup.operatorWobble = false;
  for (auto& listener : startupTouch.iconListeners) startup::dropListener(listener);
  for (int i = 0; i < 4; ++i) {
    qe::Sprite* icon = startupTouch.icons[static_cast<std::size_t>(i)].get();
    if (icon == nullptr) continue;
    // A flight of the last board's exchange would otherwise land here and open this one.
    icon->stopActionByTag(tags::kIconWobble);
    icon->stopActionByTag(tags::kIconFlight);
    icon->setRotation(0);
    icon->setOpacity(255);
    // Each icon returns to its own place here, because an exchange moves only the sprites and
    // leaves the icons array in its order.
    icon->setPosition(operatorhome(i));
    icon->setLocalZOrder(startupTouch.iconZ);
  }
}

void MainScene::showcal() {
  const float side = CardSprite::cardSize(board.columns);
  for (int i = 0; i < 4; ++i) {
    qe::Sprite* icon = startupTouch.icons[static_cast<std::size_t>(i)].get();
    if (icon == nullptr) continue;
    icon->setContentSize({side, side});
    icon->setPosition(operatorhome(i));
    icon->setVisible(true);
    icon->setScale(0);
    // From 0 to 1.1 in 0.2 s, then back to 1 in 0.1 s, so the icon overshoots slightly and settles
    // after 0.3 s.
    icon->runAction(qe::Sequence::create(qe::ScaleTo::create(kPopInGrow, 1.1f),
                                         qe::ScaleTo::create(kPopInSettle, 1)));
  }
  CardSprite* extra = board.extraCard.get();
  if (extra != nullptr && startup::pending(startupTouch.extraCard) && extra->isfilled()) {
    extra->setVisible(true);
    extra->getCardLayer()->setVisible(true);
  }
  changestepnow();
  if (startup.shakeOnStart) showshakingcopies();
}

void MainScene::setcalmode() {
  auto start = qe::Sequence::create(
      qe::DelayTime::create(startup::kWobbleStartDelay), qe::CallFunc::create([this] {
        startup.operatorWobble = true;
        for (const auto& icon : startupTouch.icons) {
          if (icon) startshake(icon.get(), static_cast<int>(randomUint32() % wobble::kVariants));
        }
      }));
  start->setTag(tags::kIconWobbleStart);  // a board laid out meanwhile drops it (resetcalnum)
  runAction(start);
  for (int i = 0; i < 4; ++i) {
    qe::Sprite* icon = startupTouch.icons[static_cast<std::size_t>(i)].get();
    if (icon == nullptr) continue;
    auto& listener = startupTouch.iconListeners[static_cast<std::size_t>(i)];
    startup::dropListener(listener);
    listener = startup::addDragListener(
        *icon, *icon,
        {[this, icon, i](qe::Touch*) {
           icon->setOpacity(startup::kDragOpacity);
           icon->setLocalZOrder(startup::kLiftedZ);  // over the cards it is dragged across
           soundgate::playEffect("pop.mp3");
           // The rectangle is taken before the icon moves, so that checkcal can tell a drop still
           // within its starting place from a real one.
           startup.draggedRect = startup::sceneRect(*icon);
           startup.draggedOperator = i;
         },
         [icon](qe::Touch* finger) { icon->setPosition(icon->getPosition() + finger->getDelta()); },
         [this, icon](qe::Touch*) {
           icon->setOpacity(255);
           checkcal(icon);
         }});
  }
  startup::pauseSwipes(*this);
}

// Runs one wobble cycle and queues itself at the end with the same k, so the wobble goes on until
// the flag is cleared. Each cycle is a new action and has to be tagged anew for settleicons and
// resetcalnum to stop it.
void MainScene::startshake(qe::Node* node, int k) {
  if (node == nullptr || !startup.operatorWobble) return;
  std::vector<qe::Ptr<qe::Action>> steps = wobble::cycleSteps(k);
  steps.push_back(qe::CallFunc::create([this, node, k] { startshake(node, k); }));
  auto cycle = qe::Sequence::create(std::move(steps));
  cycle->setTag(tags::kIconWobble);
  node->runAction(cycle);
}

// Only prevents the next cycle; the one running goes on to its end unless it is stopped by its
// tag.
void MainScene::stopshake() { startup.operatorWobble = false; }

void MainScene::checkcal(qe::Sprite* icon) {
  if (icon == nullptr) return;
  const int dragged = startup.draggedOperator;
  const qe::Vec2 p = icon->getPosition();
  // A drop within the starting rectangle never counts as an exchange, even where another icon's
  // rectangle overlaps it.
  if (!startup.draggedRect.containsPoint(p)) {
    for (int i = 0; i < 4; ++i) {
      qe::Sprite* other = startupTouch.icons[static_cast<std::size_t>(i)].get();
      if (i == dragged || other == nullptr) continue;
      if (!startup::sceneRect(*other).containsPoint(p)) continue;
      startup::after(*this, startup::kExchangeTime, [] { soundgate::playEffect("popout.mp3"); });
      exchangeicons(dragged, i);
      return;
    }
  }
  // No partner: home again, the icons held until it is there.
  for (const auto& listener : startupTouch.iconListeners) startup::pauseListener(listener, true);
  qe::Ptr<qe::Action> home = qe::Sequence::create(
      qe::MoveTo::create(startup::kReturnTime, operatorhome(dragged)),
      qe::CallFunc::create([this, icon] {
        // Unless the hint exchanged the icons meanwhile: they land on their own.
        if (startup::pending(startupTouch.iconListeners[0])) icon->setLocalZOrder(startupTouch.iconZ);
        for (const auto& listener : startupTouch.iconListeners) startup::pauseListener(listener, false);
      }));
  home->setTag(tags::kIconFlight);
  icon->runAction(home);
}

// Takes direction codes, so 1 and 4 (up and right) become icons 0 and 3. exchangeicons drops the
// listeners, so a second call finds nothing pending and does nothing.
void MainScene::movecal(int a, int b) {
  if (a < 1 || a > 4 || b < 1 || b > 4 || a == b) return;
  if (!startup::pending(startupTouch.iconListeners[0])) return;  // no exchange waiting
  exchangeicons(a - 1, b - 1);
}

void MainScene::exchangeicons(int dragged, int partner) {
  for (auto& listener : startupTouch.iconListeners) startup::dropListener(listener);
  qe::Sprite* first = startupTouch.icons[static_cast<std::size_t>(dragged)].get();
  qe::Sprite* second = startupTouch.icons[static_cast<std::size_t>(partner)].get();
  if (first != nullptr) {
    first->stopActionByTag(tags::kIconFlight);  // a missed drop's way home, cut short by the hint
    first->setLocalZOrder(startup::kLiftedZ);
    qe::Ptr<qe::Action> fly = qe::MoveTo::create(startup::kExchangeTime, operatorhome(partner));
    fly->setTag(tags::kIconFlight);
    first->runAction(fly);
  }
  if (second != nullptr) {
    second->stopActionByTag(tags::kIconFlight);
    second->setLocalZOrder(startup::kLiftedZ);
    // Only this flight carries the closing steps, so that they run once for the pair. Both flights
    // take kExchangeTime and are started together.
    qe::Ptr<qe::Action> fly = qe::Sequence::create(
        qe::MoveTo::create(startup::kExchangeTime, operatorhome(dragged)),
        qe::CallFunc::create([this, dragged, partner] {
          stopshake();
          settleicons(dragged, partner);
          finishstartup();
        }));
    fly->setTag(tags::kIconFlight);
    second->runAction(fly);
  }

  // The core is exchanged while the icons are still in the air; swipes stay held until
  // finishstartup, so no swipe can use the new operators early.
  levels::exchangeOperators(board.core, dragged + 1, partner + 1);
}

void MainScene::settleicons(int dragged, int partner) {
  // The wobble stops here rather than at the end of its cycle, so every icon rests exactly on
  // its place and upright.
  for (int i = 0; i < 4; ++i) {
    qe::Sprite* icon = startupTouch.icons[static_cast<std::size_t>(i)].get();
    if (icon == nullptr) continue;
    icon->stopActionByTag(tags::kIconWobble);
    icon->setRotation(0);
    icon->setLocalZOrder(startupTouch.iconZ);
    // For dragged 0 and partner 2, icon 0 rests at place 2, icon 2 at place 0, and icons 1 and 3
    // at their own.
    const int place = i == dragged ? partner : i == partner ? dragged : i;
    icon->setPosition(operatorhome(place));
  }
}

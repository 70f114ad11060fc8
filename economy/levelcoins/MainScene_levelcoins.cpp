// The level coins of a three-star win: the offer's button, the roulette that picks the
// multiplier N, and the 20 x N coins it pays (the first offer ever without a video).

#include <algorithm>
#include <string>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "board/Random.h"
#include "economy/RewardKind.h"
#include "economy/levelcoins/Multiplier.h"
#include "economy/levelcoins/OfferSupport.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "levels/flow/FlowSupport.h"
#include "shell/Look.h"
#include "shell/SoundGate.h"
#include "shell/ads/AdKind.h"
#include "shell/host/HostBridge.h"
#include "shell/settings/SavedKeys.h"

namespace {

using flowsupport::after;

constexpr int kOfferZ = 11;  // over the win panel (9) and its stars (10)
constexpr int kFlyingCoinZ = 17;
constexpr float kOfferBelowCentre = 430;
constexpr int kTaken = 999;        // "ISFIRSTCLICKREWARDADS" after the first offer taken
constexpr int kLevelPaid = 999;    // "ISGOTCOINLEVEL<level>"
constexpr int kMilestoneUsed = 99;  // "FIRST<level>COINGET"
constexpr float kRouletteStart = 0.5f;
constexpr float kRouletteEnd = 1.8f;
constexpr qe::Color3B kReady = qe::kWhite;  // a button that can be used now
constexpr qe::Color3B kUnavailable = look::kUnavailable;
constexpr qe::Color4B kTextColor = look::kText4;

std::string offerText(int n) { return "+ 20 \u00d7 " + std::to_string(n); }

// When roulette frame i (0..9) shows, from the roulette's start: the wheel slows down.
float frameTime(int i) {
  // Frames 0 to 6 come 0.1 s apart, the last of them at 0.6 s; frames 7, 8 and 9 follow at 0.89,
  // 1.16 and 1.53 s, so N is on show before kRouletteEnd at 1.8 s.
  if (i <= 6) return 0.1f * static_cast<float>(i);
  const float late = static_cast<float>(i - 6);
  return 0.12f * static_cast<float>(i) + 0.05f * late * late;
}

// Returns at once when the button exists, so later wins reuse the same two nodes. Both start
// hidden, and showget resets and reveals them for each win.
void buildOffer(MainScene& scene) {
  LevelCoinState& o = scene.levelCoins;
  if (o.button) return;
  const qe::Size size = scene.layout.visibleSize;
  const qe::Vec2 at(size.width / 2, size.height / 2 - kOfferBelowCentre);
  o.button = qe::MenuItemImage::create("getcoin.png", "", [&scene](qe::MenuItem*) { scene.callget(); });
  o.button->setPosition(at);
  o.button->setScale(0);
  o.button->setVisible(false);
  o.menu = qe::Menu::create({o.button});
  o.menu->setPosition(0, 0);
  scene.addChild(o.menu, kOfferZ);
  o.label = qe::Label::createWithTTF(offerText(1), "jp.ttf", 60);
  o.label->setTextColor(kTextColor);
  o.label->setPosition(at);
  o.label->setVisible(false);
  scene.addChild(o.label, kOfferZ + 1);
  scene.flow.levelCoinNodes[0] = o.button;
  scene.flow.levelCoinNodes[1] = o.label;
}

}  // namespace

void MainScene::showget() {
  ++calls.showget;
  buildOffer(*this);
  LevelCoinState& o = levelCoins;
  const int level = board.level;
  o.offerLevel = level;
  o.paid = false;
  o.earlyBoost = false;
  o.milestone = false;
  // Delayed steps keep the serial they were started with and compare it when they fire. If showget
  // runs again within those seconds, the older steps find a higher number and leave the new offer
  // alone.
  const int serial = ++o.serial;

  // The first offer ever is paid without a video, so it is open even when none is ready.
  const bool first = getIntegerForKey(settings::keys::kIsFirstClickRewardAds) != kTaken;
  const bool open = first || hostbridge::getreward(hostbridge::IfMissing::NotReady);
  // This drops what an earlier offer left running, such as the button's shrinking after a payment
  // or callget's one-second wake-up. With that wake-up gone, the button has to be enabled by hand
  // below.
  o.button->stopAllActions();
  o.label->stopAllActions();
  if (open) {
    o.button->setColor(kReady);
    // Set before the 0.5 s delay, not when the wheel starts, so callget refuses taps for the whole
    // 2.3 s from here to the end of the roulette.
    flow.rouletteRunning = true;
    offers::enableLeaving(*this, false);
    setrandomnum();
    after(*this, kRouletteStart, [this, serial] {
      if (levelCoins.serial == serial) showrandomcoin();
    });
  } else {
    // No roulette: the offer stands at 1, whatever an earlier win left in the table.
    o.button->setColor(kUnavailable);
    // callget and paylevelcoins read the tenth entry of the table, not flow.levelCoinMultiplier,
    // so the table must hold 1 as well. A video that becomes ready later then pays 20 coins.
    o.table.fill(levelcoins::kMultiplierCode.encode(1));
    flow.levelCoinMultiplier = 1;
    o.label->setString(offerText(1));
  }
  o.button->setEnabled(true);
  o.button->setScale(0);
  o.button->setVisible(true);
  o.button->runAction(qe::ScaleTo::create(0.5f, 1));
  o.label->setVisible(false);
  o.label->runAction(qe::Sequence::create(qe::DelayTime::create(0.5f), qe::Show::create()));
}

// Only reads the saved keys; paylevelcoins writes them. A draw whose coins are never paid
// therefore uses up neither an early boost nor a milestone.
void MainScene::setrandomnum() {
  const int level = board.level;
  levelcoins::History history;
  history.earlyBoosts = getIntegerForKey(settings::keys::k9Coins);
  if (levelcoins::milestoneMultiplier(level) != 0) {
    history.milestoneUsed = getIntegerForKey(settings::keys::firstCoinGetKey(level).c_str()) == kMilestoneUsed;
  }
  history.levelPaid = getIntegerForKey(settings::keys::coinLevelKey(level).c_str()) == kLevelPaid;
  const levelcoins::Draw d = levelcoins::draw(level, history, [] { return randomUint32(); });
  levelCoins.table = d.table;
  levelCoins.earlyBoost = d.earlyBoost;
  levelCoins.milestone = d.milestone;
  flow.levelCoinMultiplier = d.multiplier;
}

// Queues all ten frames at once on the label, each with its own delay and the roulette tag. Frames
// of an earlier roulette are stopped first, or the two would overwrite each other's numbers.
void MainScene::showrandomcoin() {
  qe::Label* label = levelCoins.label.get();
  if (label == nullptr) return;
  const int level = board.level;
  const int serial = levelCoins.serial;
  label->stopAllActionsByTag(tags::kRoulette);
  for (int i = 0; i < levelcoins::kEntries; ++i) {
    // The text is fixed now and copied into the frame, so a later change of the table cannot alter
    // a queued number.
    const std::string text = offerText(levelcoins::shown(levelCoins.table, i));
    auto frame = qe::Sequence::create(qe::DelayTime::create(frameTime(i)), qe::CallFunc::create([this, label, text, level] {
      if (!offers::winShown(*this, level)) return;
      label->setString(text);
      if (level > 2) soundgate::playEffect("randomcoin.mp3");
    }));
    frame->setTag(tags::kRoulette);
    label->runAction(frame);
  }
  // The end always comes, so the mark never outlives its roulette; the overlay and the
  // buttons only wake while this win is still shown.
  after(*this, kRouletteEnd, [this, level, serial] {
    if (levelCoins.serial != serial) return;
    // Cleared before the check for the win, so leaving the level cannot keep it set, and before
    // armOverlay, which does nothing while it is true.
    flow.rouletteRunning = false;
    if (!offers::winShown(*this, level)) return;
    offers::enableLeaving(*this, true);
    offers::armOverlay(*this);
  });
}

// Handles a tap on the offer. The first offer ever goes straight to callreward; later ones go
// through showads, and this method itself adds no coins in either case.
void MainScene::callget() {
  LevelCoinState& o = levelCoins;
  if (o.paid || !offers::winShown(*this, o.offerLevel)) return;
  const bool first = getIntegerForKey(settings::keys::kIsFirstClickRewardAds) != kTaken;
  // Asked again at the tap, since a video may have come or gone since showget. This refusal is
  // heard, while a tap during the roulette is ignored in silence.
  if (!first && !hostbridge::getreward(hostbridge::IfMissing::NotReady)) {
    soundgate::playEffect("popout2.mp3");
    return;
  }
  if (flow.rouletteRunning) return;

  soundgate::playEffect("pop.mp3");
  if (qe::MenuItemImage* button = o.button.get()) {
    // Blocks a double tap for one second, then lets the player try again if the video brought no
    // reward. Once the coins are paid, o.paid stops further taps.
    button->setEnabled(false);
    button->runAction(qe::Sequence::create(qe::DelayTime::create(1),
                                           qe::CallFunc::create([button] { button->setEnabled(true); })));
  }
  setpendingreward(static_cast<int>(RewardKind::LevelCoins));
  if (first) {
    // Written before the reward runs, so the free turn is spent by the tap and the next offer
    // needs a video.
    setIntegerForKey(settings::keys::kIsFirstClickRewardAds, kTaken);
    callreward(static_cast<int>(RewardKind::LevelCoins));
  } else {
    showads(static_cast<int>(AdKind::RewardedVideo));
  }
  flow.rewardDoubling = true;
  const int n = levelcoins::shown(o.table, levelcoins::kEntries - 1);
  logflurry("LevelCoin", "YES", "Clicked", std::to_string(n), "Beishu");
  if (n >= 7) logflurry("LevelCoin" + std::to_string(n), "YES", "Clicked");
}

void MainScene::paylevelcoins() {
  LevelCoinState& o = levelCoins;
  const int level = board.level;
  if (o.paid || o.offerLevel != level || !offers::winShown(*this, level)) return;
  // Set before anything is saved, so a second call for the same offer returns above.
  o.paid = true;

  // Saved at once; the coins fly in afterwards.
  const int n = levelcoins::shown(o.table, levelcoins::kEntries - 1);
  // One unit is ten coins: N = 7 gives 14 units, shown as 140 coins.
  const int units = 2 * n;
  const int before = gethint();
  sethint(units);
  setIntegerForKey(settings::keys::coinLevelKey(level).c_str(), kLevelPaid);
  if (o.earlyBoost) {
    const int used = getIntegerForKey(settings::keys::k9Coins);
    // Counts a boost only when its coins are paid. At 4 the count stays put, and draw then gives
    // no more boosts.
    setIntegerForKey(settings::keys::k9Coins, std::min(levelcoins::kEarlyBoostsMax, used + 1));
  }
  if (o.milestone) setIntegerForKey(settings::keys::firstCoinGetKey(level).c_str(), kMilestoneUsed);

  const float w = layout.visibleSize.width;
  const float h = layout.visibleSize.height;
  qe::Sprite* icon = screens.coinIcon.get();
  qe::Label* counter = screens.coinLabel.get();
  if (icon != nullptr) {
    const qe::Vec2 waiting(w + 150, h - 320 - static_cast<float>(layout.margin));
    const qe::Vec2 shown = screens.iqPlate ? screens.iqPlate->getPosition() - qe::Vec2(60, 120)
                                           : qe::Vec2(w / 2, h - 320);
    icon->stopAllActions();
    icon->setPosition(shown);
    icon->setOpacity(255);
    icon->runAction(qe::Sequence::create(qe::DelayTime::create(3.5f), qe::FadeOut::create(1),
                                         qe::Place::create(waiting)));
  }
  if (counter != nullptr) {
    counter->stopAllActions();
    counter->setScale(1);
    // The balance is already saved, but the counter goes back to the old amount so that runlabel
    // can count up from it.
    counter->setString(std::to_string(before * 10));
  }
  const qe::Vec2 from = o.button ? o.button->getPosition() : qe::Vec2(w / 2, h / 2);
  // Must be read after the icon was moved above, or the coins would fly to its former place.
  const qe::Vec2 target = icon != nullptr ? icon->getPosition() : from;
  after(*this, 0.1f, [this, from, target, before, units, counter] {
    const float offsets[3] = {-50, 50, 0};
    for (int i = 0; i < 3; ++i) {
      qe::Ptr<qe::Sprite> coin = qe::Sprite::create("coin.png");
      coin->setPosition(from + qe::Vec2(offsets[i], 0));
      addChild(coin, kFlyingCoinZ);
      // Each coin hops for 0.3 s, flies and shrinks for 0.5 s, then removes itself, so nothing has
      // to keep track of it.
      coin->runAction(qe::Sequence::create(
          qe::JumpBy::create(0.3f, qe::Vec2(0, 0), 30, 1),
          qe::Spawn::create(qe::ScaleTo::create(0.5f, 0.1f), qe::MoveTo::create(0.5f, target)),
          qe::RemoveSelf::create()));
    }
    soundgate::playEffect("getcoin.mp3");
    soundgate::playEffect("addiq.mp3");
    runlabel(counter, before, units);
    if (counter != nullptr) {
      counter->runAction(qe::Sequence::create(qe::DelayTime::create(0.6f), qe::ScaleTo::create(0.2f, 1.1f),
                                              qe::ScaleTo::create(0.2f, 1)));
    }
  }, tags::kLevelEntrance);
  if (o.label) o.label->runAction(qe::JumpBy::create(0.3f, qe::Vec2(0, 0), 50, 1));
  // The button is shrunk, not removed, because buildOffer keeps it for the next win; showget sets
  // its scale again.
  if (o.button) o.button->runAction(qe::ScaleTo::create(0.3f, 0));
}

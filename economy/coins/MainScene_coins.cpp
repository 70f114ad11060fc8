// Coins and IQ: the balance, the reward step of a win, paying a finished rewarded video, and
// the fly-in and count-up animations every reward uses.

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "economy/RewardKind.h"
#include "economy/daily/DailyPanel.h"
#include "engine/MenuItem.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/store/SettingsStore.h"
#include "levels/ScreenValue.h"
#include "levels/flow/FlowSupport.h"
#include "levels/flow/StarRating.h"
#include "shell/SoundGate.h"
#include "shell/host/HostBridge.h"
#include "shell/settings/OffsetCoding.h"
#include "shell/settings/SavedKeys.h"

namespace {

using flowsupport::after;

constexpr int kRewardZ = 10;
constexpr int kFlyingCoinZ = 17;
constexpr int kLevelCoinsFrom = 3;

// One unit stands for ten coins on screen: 3 units read "30".
std::string coinsText(int units) { return std::to_string(units * 10); }

// A node's centre in the scene's space.
qe::Vec2 middle(const qe::Node& node) {
  const qe::Size size = node.getContentSize();
  return node.convertToWorldSpace(qe::Vec2(size.width / 2, size.height / 2));
}

// The win panel's star sprites: earned or not.
const char* starPicture(bool earned) { return earned ? "star1.png" : "star2.png"; }

}  // namespace

int MainScene::gethint() {
  return settings::kHintsCode.decode(getIntegerForKey(settings::keys::kHintss));
}

// Takes a change, not a new balance. The saved number is in coded form, so the change is scaled by
// the code's multiple and added without decoding.
void MainScene::sethint(int delta) {
  const std::int64_t saved = getIntegerForKey(settings::keys::kHintss);
  // Summed in 64 bits and clamped, so a huge change stops at the int limits instead of
  // overflowing.
  std::int64_t now = saved + std::int64_t{delta} * settings::kHintsCode.multiple;
  now = std::clamp<std::int64_t>(now, INT32_MIN, INT32_MAX);
  setIntegerForKey(settings::keys::kHintss, static_cast<int>(now));
}

// Works in two layers: stars, IQ and coins are written to the store during the call, while the
// pictures, counters and sounds follow as delayed actions that only show what is already saved.
// Once the stars are stored, a second call for the same result adds nothing, since the gain is
// then 0.
void MainScene::addiq() {
  ++calls.addiq;
  const int level = board.level;
  const float w = layout.visibleSize.width;
  const float h = layout.visibleSize.height;
  qe::SettingsStore* s = flowsupport::store();

  // The rating and the best stars are saved at once.
  const int rating = levels::starRating(board.step, solutionlength());
  const int stored = flowsupport::levelStars(level);
  // Only stars beyond the best count: 2 stored and 3 now gains 1, while 3 stored and 1 now gains
  // 0, so the saved number never falls.
  const int gain = std::max(0, rating - stored);
  economy.starGain = gain;
  if (s != nullptr) s->setInt(settings::keys::levelStarsKey(level), stored + gain);
  changemenu(stored + gain);

  // What the player sees and hears of it, timed from the win.
  if (!soundgate::muted()) {
    auto sound = [this](float at, const char* file) {
      after(*this, at, [file] { soundgate::playEffect(file); });
    };
    // Each star sound comes 0.1 s after its star begins to pop below.
    switch (rating) {
      case 3:
        sound(1.75f, "effects3.mp3");
        for (float t : {2.35f, 2.6f, 2.85f}) sound(t, "star.mp3");
        break;
      case 2:
        sound(1.8f, "effects2.mp3");
        for (float t : {2.35f, 2.6f}) sound(t, "star.mp3");
        break;
      default:
        sound(1.7f, "effects1.mp3");
        sound(2.35f, "star.mp3");
        break;
    }
  }
  // The win's later steps run only while the player is still on the level won.
  auto onThisLevel = [this, level](float at, void (MainScene::*step)()) {
    // The level is captured at the win, so a step whose time comes on another level or screen is
    // skipped.
    after(*this, at, [this, level, step] {
      if (board.level == level && flow.screen == screenvalue::kInLevel) (this->*step)();
    }, tags::kLevelEntrance);
  };
  onThisLevel(1.7f, &MainScene::createRainbow);
  if (rating == 3) {
    onThisLevel(1.5f, &MainScene::createstar);
    if (level >= kLevelCoinsFrom) onThisLevel(1.9f, &MainScene::showget);
  }
  const float popAt[3] = {2.25f, 2.5f, 2.75f};
  for (std::size_t i = 0; i < flow.winStars.size(); ++i) {
    qe::Sprite* star = flow.winStars[i].get();
    if (star == nullptr) continue;
    // The first star keeps its picture; the second needs a rating of 2 and the third a rating of
    // 3.
    if (i > 0) star->setTexture(starPicture(rating > static_cast<int>(i)));
    star->stopAllActionsByTag(tags::kWinStarPop);
    star->setScale(0);
    star->setVisible(true);
    auto pop = qe::Sequence::create(qe::DelayTime::create(popAt[i]), qe::ScaleTo::create(0.2f, 1));
    pop->setTag(tags::kWinStarPop);
    star->runAction(pop);
  }

  if (gain > 0) {
    // IQ: saved now, so a kill before the count-up cannot lose it; the plate catches up later.
    const int iq = getIntegerForKey(settings::keys::kIQ) + gain;
    setIntegerForKey(settings::keys::kIQ, iq);
    const qe::Vec2 plate = screens.iqPlate ? screens.iqPlate->getPosition() : qe::Vec2(w / 2, h);
    qe::Ptr<qe::Sprite> badge = qe::Sprite::create("addiq" + std::to_string(gain) + ".png");
    badge->setPosition(w / 2, h / 2 + 170);
    addChild(badge, kRewardZ);
    // The badge reaches the plate after 2.25 + 0.3 + 0.2 + 0.5 + 0.5 = 3.75 s, just before the
    // label swells at 3.9 s and changes its text at 4.1 s.
    badge->runAction(qe::Sequence::create(
        qe::DelayTime::create(2.25f), qe::ScaleTo::create(0.3f, 1.2f), qe::ScaleTo::create(0.2f, 1),
        qe::DelayTime::create(0.5f),
        qe::Spawn::create(qe::ScaleTo::create(0.5f, 0.1f), qe::MoveTo::create(0.5f, plate)),
        qe::CallFunc::create([] { soundgate::playEffect("addiq.mp3"); }), qe::RemoveSelf::create()));
    if (qe::Label* label = screens.iqLabel.get()) {
      const std::string shown = std::to_string(iq);
      label->runAction(qe::Sequence::create(
          qe::DelayTime::create(3.9f), qe::ScaleTo::create(0.2f, 1.3f),
          qe::CallFunc::create([label, shown] { label->setString(shown); }), qe::ScaleTo::create(0.2f, 1)));
    }
  }

  // Both tests together mean fewer than 3 stars were stored before, so a level pays its coins
  // once. Level 10 pays 3 units, level 11 pays 1.
  if (gain > 0 && rating == 3) {
    // The first three stars of a level pay coins, saved now as well.
    const int units = level % 5 == 0 ? 3 : 1;
    // Read before sethint, because the counter must first show the old balance.
    const int before = gethint();
    sethint(units);
    qe::Sprite* icon = screens.coinIcon.get();
    qe::Label* counter = screens.coinLabel.get();
    if (icon != nullptr && counter != nullptr) {
      // The icon is borrowed: it begins to show at its temporary place after 2 s, has faded out by
      // 7 s and is then put back here.
      const qe::Vec2 waiting = icon->getPosition();
      const qe::Vec2 shown = screens.iqPlate ? screens.iqPlate->getPosition() - qe::Vec2(60, 120)
                                             : qe::Vec2(w / 2, h - 320);
      counter->setString(coinsText(before));
      icon->stopAllActions();
      icon->setOpacity(0);
      icon->setPosition(shown);
      icon->runAction(qe::Sequence::create(
          qe::DelayTime::create(2), qe::FadeIn::create(0.5f), qe::DelayTime::create(3.5f),
          qe::FadeOut::create(1), qe::Place::create(waiting)));
    }
    // Read after the icon was moved, so the coins fly to where it is shown and arrive at 4.75 s,
    // while it is still visible.
    const qe::Vec2 target = icon != nullptr ? icon->getPosition() : qe::Vec2(w / 2, h);
    qe::Ptr<qe::Sprite> coins = qe::Sprite::create("addhint" + std::to_string(units) + ".png");
    coins->setPosition(w / 2, h / 2 + 170);
    coins->setScale(0);
    addChild(coins, kRewardZ);
    const std::string newCoins = coinsText(before + units);
    coins->runAction(qe::Sequence::create(
        qe::DelayTime::create(3.25f), qe::ScaleTo::create(0.3f, 1.2f), qe::ScaleTo::create(0.2f, 1),
        qe::DelayTime::create(0.5f),
        qe::Spawn::create(qe::ScaleTo::create(0.5f, 0.1f), qe::MoveTo::create(0.5f, target)),
        qe::CallFunc::create([counter, newCoins] {
          soundgate::playEffect("addiq.mp3");
          if (counter == nullptr) return;
          counter->runAction(qe::Sequence::create(
              qe::ScaleTo::create(0.2f, 1.1f),
              qe::CallFunc::create([counter, newCoins] { counter->setString(newCoins); }),
              qe::ScaleTo::create(0.2f, 1)));
        }),
        qe::RemoveSelf::create()));
  }

  // The stars are read again and so include this win; the offer appears only if some are still
  // missing.
  if (flowsupport::levelStars(level) < 3 && hostbridge::getreward(hostbridge::IfMissing::Ready)) {
    showcollect();
  }
}

// Level 0 marks a reward asked for outside a level, which callreward then pays on whatever screen
// is showing.
void MainScene::setpendingreward(int kind) {
  economy.pendingReward = kind;
  economy.pendingLevel = flow.screen == screenvalue::kInLevel ? board.level : 0;
}

void MainScene::clearpendingreward() {
  economy.pendingReward = 0;
  economy.pendingLevel = 0;
}

int MainScene::getrewardnumber() const { return economy.pendingReward; }

void MainScene::callreward(int kind) {
  ++calls.callreward;
  calls.lastReward = kind;
  // Only the offer the video was asked for pays, and only where it was asked.
  const int asked = economy.pendingReward;
  const int level = economy.pendingLevel;
  // Cleared before paying, so a repeated call finds 0 and pays nothing. A call with the wrong kind
  // uses up the pending reward as well.
  clearpendingreward();
  if (kind == 0 || kind != asked) return;
  // A reward asked for on level 12 is lost if the player is now on level 13 or has left for
  // another screen.
  if (level != 0 && (level != board.level || flow.screen != screenvalue::kInLevel)) return;
  switch (static_cast<RewardKind>(kind)) {
    case RewardKind::CollectStars: paycollect(); break;
    case RewardKind::HintVideo: callhint(4); break;
    case RewardKind::LevelCoins: paylevelcoins(); break;
    case RewardKind::StoreCoins:
      sethint(10);  // saved at once; the fly-in only shows it
      showaddcoin(5, true);
      break;
    case RewardKind::DailyDouble: dailyDoublePaid(); break;
    case RewardKind::ExtraTime: grantExtraTime(); break;
    default: break;
  }
}

// Forgets the pending reward without paying. The kind is copied first, since clearing wipes it and
// the daily bonus still has to be told.
void MainScene::dropReward() {
  const int kind = economy.pendingReward;
  clearpendingreward();
  if (kind == static_cast<int>(RewardKind::DailyDouble)) dailyVideoLost();
}

void MainScene::rewardWithoutVideo() {
  // Only the daily bonus waits with its buttons off; it gives the doubling up.
  if (economy.pendingReward == static_cast<int>(RewardKind::DailyDouble)) dropReward();
}

// With paid set, the caller has already saved the units and this only shows them; otherwise they
// are added to the balance here, 0.8 s in. An unknown kind returns before anything is shown or
// saved.
void MainScene::showaddcoin(int kind, bool paid) {
  int units = 0;
  switch (kind) {
    case 5:
    case 6: units = 10; break;
    case 7: units = 30; break;
    case 8: units = 50; break;
    case 9: units = 70; break;
    case 10: units = 100; break;
    default: return;
  }
  // The coins start beside what granted them: the store's video button, the day's tile of the
  // daily bonus, or the screen centre; they fly to the coin icon of the panel that is open.
  qe::Vec2 origin(layout.visibleSize.width / 2, layout.visibleSize.height / 2);
  qe::Vec2 target = screens.coinIcon ? screens.coinIcon->getPosition() : origin;
  qe::Label* panelCounter = nullptr;
  if (kind == 5 && economy.storeOpen && economy.storeVideo) {
    origin = middle(*economy.storeVideo);
    target = middle(*economy.storeCoinIcon);
    panelCounter = economy.storeCoinLabel.get();
  } else if (kind >= 6 && daily.panel && daily.panel->isOpen()) {
    // Kinds 6 to 10 are days 1 to 5 of the bonus, so kind 8 starts from the tile of day 3.
    origin = daily.panel->tilePlace(kind - 5);
    target = daily.panel->coinIcon()->getPosition();
    panelCounter = daily.panel->coinLabel();
  }
  const float spread = kind == 5 ? 50.0f : 30.0f;
  const float offsets[3] = {-spread, spread, 0};
  for (int i = 0; i < 3; ++i) {
    qe::Ptr<qe::Sprite> coin = qe::Sprite::create("coin1.png");
    coin->setPosition(origin + qe::Vec2(offsets[i], 0));
    coin->setScale(0);
    addChild(coin, kFlyingCoinZ);
    // The three coins start 0.2 s apart and land 1.3, 1.5 and 1.7 s after the call.
    coin->runAction(qe::Sequence::create(
        qe::DelayTime::create(0.3f + 0.2f * static_cast<float>(i)), qe::ScaleTo::create(0.1f, 1.2f),
        qe::JumpBy::create(0.3f, qe::Vec2(0, 0), 30, 1), qe::DelayTime::create(0.1f),
        qe::CallFunc::create([] { soundgate::playEffect("star.mp3"); }),
        qe::Spawn::create(qe::ScaleTo::create(0.5f, 0.1f), qe::MoveTo::create(0.5f, target)),
        qe::CallFunc::create([] { soundgate::playEffect("addiq.mp3"); }), qe::RemoveSelf::create()));
  }
  after(*this, 0.4f, [] { soundgate::playEffect("getcoin.mp3"); });
  // Coins the caller has saved count up from the balance before them.
  const int from = paid ? gethint() - units : 0;
  // The panels are built once and never removed, so their counter outlives this step.
  qe::Label* panelLabel = panelCounter;
  after(*this, 0.8f, [this, units, paid, from, panelLabel] {
    // After a paid grant of 10 units that made the balance 25, this is 15, and the counter runs
    // from 160 to 250.
    const int before = paid ? from : gethint();
    runlabel(screens.coinLabel.get(), before, units);
    if (panelLabel) runlabel(panelLabel, before, units);
    if (!paid) sethint(units);
    for (qe::Label* counter : {screens.coinLabel.get(), panelLabel}) {
      if (counter == nullptr) continue;
      // The pulse runs from 1.4 to 1.8 s after the call, around the count's last step at 1.7 s.
      counter->runAction(qe::Sequence::create(qe::DelayTime::create(0.6f),
                                              qe::ScaleTo::create(0.2f, 1.1f),
                                              qe::ScaleTo::create(0.2f, 1)));
    }
  });
}

// Units and delta are both in tens of coins. Ten steps of delta coins each add up to delta units:
// units 5 and delta 3 show 53, 56 and so on to 80.
void MainScene::runlabel(qe::Label* label, int units, int delta) {
  if (label == nullptr) return;
  // Two counts running at once would write over each other's numbers.
  label->stopAllActionsByTag(tags::kCoinCount);
  auto show = [label, units, delta](int i) {
    label->setString(std::to_string(units * 10 + delta * (i + 1)));
    // Counting down, or by 0, is silent.
    if (delta > 0) soundgate::playEffect("counter.mp3");
  };
  show(0);  // the first step at once, the other nine 0.1 s apart
  std::vector<qe::Ptr<qe::Action>> steps;
  for (int i = 1; i < 10; ++i) {
    steps.push_back(qe::DelayTime::create(0.1f));
    steps.push_back(qe::CallFunc::create([show, i] { show(i); }));
  }
  auto count = qe::Sequence::create(std::move(steps));
  count->setTag(tags::kCoinCount);
  label->runAction(count);
}

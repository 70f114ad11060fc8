// The offer after a win of one or two stars: watch a video and the level counts as won with
// three stars, paying the missing stars' IQ and the three-star coins.

#include <algorithm>
#include <string>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "economy/RewardKind.h"
#include "economy/levelcoins/OfferSupport.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/store/SettingsStore.h"
#include "levels/flow/FlowSupport.h"
#include "shell/Look.h"
#include "shell/SoundGate.h"
#include "shell/ads/AdKind.h"
#include "shell/host/HostBridge.h"
#include "shell/settings/SavedKeys.h"
#include "shell/text/UiTexts.h"

namespace {

using flowsupport::after;

constexpr int kCollectZ = 12;  // over the win panel and the level-coin offer, under a tip
constexpr int kRewardZ = 10;
constexpr float kAway = look::kPanelSlide;
// The parts start sliding 2.8 s after showcollect, and the skip text wakes 2.5 s after that, at
// 5.3 s.
constexpr float kSlideInAt = 2.8f;
constexpr float kSkipAfter = 2.5f;
constexpr qe::Color4B kTextColor = look::kText4;
constexpr qe::Color3B kTextTint = look::kText;
constexpr qe::Color3B kGrey = look::kUnavailable;

// The places of the panel, the question, the button and the skip text on the open offer.
struct Places {
  qe::Vec2 panel, question, button, skip;
};

// Everything hangs from the panel, 90 below the centre. On a visible height of 1920 the panel is
// at y 870, the question at 1000, the button at 810 and the skip text at 670.
Places placesOf(const MainScene& scene) {
  const qe::Size size = scene.layout.visibleSize;
  const qe::Vec2 panel(size.width / 2, size.height / 2 - 90);
  return {panel, panel + qe::Vec2(0, 130), panel + qe::Vec2(0, -60), panel + qe::Vec2(0, -200)};
}

// Makes the parts that do not depend on the language, once; later offers reuse them. The question
// and the button's text are left to dressCollect, which needs the button and the skip item to
// exist already.
void buildCollect(MainScene& scene) {
  LevelCoinState& o = scene.levelCoins;
  if (o.collectPanel) return;
  o.collectPanel = qe::Sprite::create("collectbg.png");
  scene.addChild(o.collectPanel, kCollectZ);
  o.collectButton = qe::MenuItemImage::create("collectbt.png", "", [&scene](qe::MenuItem*) { scene.callcollect(); });
  o.skip = qe::MenuItemLabel::create(qe::Label::createWithTTF("SKIP", "jp.ttf", 60),
                                     [&scene](qe::MenuItem*) { scene.callskipcollect(1); });
  o.skip->setDisabledColor(kTextTint);  // until it wakes, the skip reads like the other texts
  o.collectMenu = qe::Menu::create({o.collectButton, o.skip});
  // The menu sits at the origin so that its items can use the scene coordinates from placesOf.
  o.collectMenu->setPosition(0, 0);
  scene.addChild(o.collectMenu, kCollectZ + 1);
  for (qe::Node* node : {static_cast<qe::Node*>(o.collectPanel.get()), static_cast<qe::Node*>(o.collectButton.get()),
                         static_cast<qe::Node*>(o.skip.get())}) {
    node->setVisible(false);
  }
}

// Sets the texts in the current language and puts every part at its waiting place.
void dressCollect(MainScene& scene) {
  LevelCoinState& o = scene.levelCoins;
  const int lang = scene.language.index;
  const texts::Label question = texts::uiText(lang, texts::UiText::CollectQuestion);
  const texts::Label video = texts::uiText(lang, texts::UiText::CollectVideo);
  const texts::Label skip = texts::uiText(lang, texts::UiText::Skip);
  const Places at = placesOf(scene);
  // The question is made anew for each offer, because text, font and size all follow the language.
  // The old label has to leave the scene first, or both would be drawn.
  if (o.collectQuestion) o.collectQuestion->removeFromParent();
  o.collectQuestion = qe::Label::createWithTTF(question.text, question.font, static_cast<float>(question.size), {},
                                               qe::HAlign::Center);
  o.collectQuestion->setTextColor(kTextColor);
  scene.addChild(o.collectQuestion, kCollectZ + 1);
  if (o.collectButtonText) o.collectButtonText->removeFromParent();
  o.collectButtonText = qe::Label::createWithTTF(video.text, video.font, static_cast<float>(video.size));
  o.collectButtonText->setTextColor({255, 255, 255, 255});
  const qe::Size buttonSize = o.collectButton->getContentSize();
  o.collectButtonText->setPosition(buttonSize.width / 2, buttonSize.height / 2);
  // As a child of the button the text slides and scales with it, so its position is the middle of
  // the button's own area, not a place on the screen.
  o.collectButton->addChild(o.collectButtonText, 1);
  qe::Ptr<qe::Label> skipText = qe::Label::createWithTTF(skip.text, skip.font, static_cast<float>(skip.size));
  skipText->setTextColor({255, 255, 255, 255});
  o.skip->setLabel(skipText);

  const qe::Vec2 left(-kAway, 0);
  o.collectPanel->setPosition(at.panel + left);
  o.collectQuestion->setPosition(at.question + left);
  o.collectButton->setPosition(at.button + left);
  // A pop cut short by an earlier closing could have left another scale.
  o.collectButton->setScale(1);
  o.skip->setPosition(at.skip + left);
  o.skip->setColor(kTextTint);
  // Disabled, transparent and at scale 0, the skip text can be neither seen nor tapped until
  // showcollect's sequence wakes it.
  o.skip->setEnabled(false);
  o.skip->setOpacity(0);
  o.skip->setScale(0);
}

// The IQ and coins of the stars a paid offer adds, timed from the payment: as a win's reward
// step shows them, one second earlier.
void showStarRewards(MainScene& scene, int gain, int iq, int coinsBefore, int coinUnits) {
  const float w = scene.layout.visibleSize.width;
  const float h = scene.layout.visibleSize.height;
  // Where the badge flies to; without an IQ plate it is the top middle of the screen.
  const qe::Vec2 plate = scene.screens.iqPlate ? scene.screens.iqPlate->getPosition() : qe::Vec2(w / 2, h);
  qe::Ptr<qe::Sprite> badge = qe::Sprite::create("addiq" + std::to_string(gain) + ".png");
  badge->setPosition(w / 2, h / 2 + 170);
  badge->setScale(0);
  scene.addChild(badge, kRewardZ);
  // The badge waits 1.25 s, pops for 0.5 s, rests for 0.5 s and flies for 0.5 s, so it lands at
  // 2.75 s. The label below changes its number at 3.1 s, just after the landing.
  badge->runAction(qe::Sequence::create(
      qe::DelayTime::create(1.25f), qe::ScaleTo::create(0.3f, 1.2f), qe::ScaleTo::create(0.2f, 1),
      qe::DelayTime::create(0.5f), qe::Spawn::create(qe::ScaleTo::create(0.5f, 0.1f), qe::MoveTo::create(0.5f, plate)),
      qe::CallFunc::create([] { soundgate::playEffect("addiq.mp3"); }), qe::RemoveSelf::create()));
  if (qe::Label* label = scene.screens.iqLabel.get()) {
    const std::string shown = std::to_string(iq);
    label->runAction(qe::Sequence::create(qe::DelayTime::create(2.9f), qe::ScaleTo::create(0.2f, 1.3f),
                                          qe::CallFunc::create([label, shown] { label->setString(shown); }),
                                          qe::ScaleTo::create(0.2f, 1)));
  }

  qe::Sprite* icon = scene.screens.coinIcon.get();
  qe::Label* counter = scene.screens.coinLabel.get();
  if (icon != nullptr && counter != nullptr) {
    const qe::Vec2 waiting(w + 150, h - 320 - static_cast<float>(scene.layout.margin));
    const qe::Vec2 shown = scene.screens.iqPlate ? plate - qe::Vec2(60, 120) : qe::Vec2(w / 2, h - 320);
    // The coins are already paid when this runs, so the counter is set back to the old balance and
    // can be seen to rise when the coins land.
    counter->setString(std::to_string(coinsBefore * 10));
    icon->stopAllActions();
    icon->setOpacity(0);
    icon->setPosition(shown);
    // The icon is fully visible from 1.5 s to 5 s, which covers the coins' landing at 3.75 s. By 6
    // s it has faded out, and it is then parked beyond the right edge.
    icon->runAction(qe::Sequence::create(qe::DelayTime::create(1), qe::FadeIn::create(0.5f), qe::DelayTime::create(3.5f),
                                         qe::FadeOut::create(1), qe::Place::create(waiting)));
  }
  // Read after the icon was moved to its shown place, so the coins fly there and not to the
  // parking place.
  const qe::Vec2 target = icon != nullptr ? icon->getPosition() : qe::Vec2(w / 2, h);
  qe::Ptr<qe::Sprite> coins = qe::Sprite::create("addhint" + std::to_string(coinUnits) + ".png");
  coins->setPosition(w / 2, h / 2 + 170);
  coins->setScale(0);
  scene.addChild(coins, kRewardZ);
  // With 12 units before and 3 added, the counter goes from 120 to 150.
  const std::string after = std::to_string((coinsBefore + coinUnits) * 10);
  coins->runAction(qe::Sequence::create(
      qe::DelayTime::create(2.25f), qe::ScaleTo::create(0.3f, 1.2f), qe::ScaleTo::create(0.2f, 1),
      qe::DelayTime::create(0.5f), qe::Spawn::create(qe::ScaleTo::create(0.5f, 0.1f), qe::MoveTo::create(0.5f, target)),
      qe::CallFunc::create([counter, after] {
        soundgate::playEffect("addiq.mp3");
        if (counter == nullptr) return;
        counter->runAction(qe::Sequence::create(qe::ScaleTo::create(0.2f, 1.1f),
                                                qe::CallFunc::create([counter, after] { counter->setString(after); }),
                                                qe::ScaleTo::create(0.2f, 1)));
      }),
      qe::RemoveSelf::create()));
}

}  // namespace

void MainScene::showcollect() {
  ++calls.showcollect;
  // Without a video that can play, the offer would lead nowhere: it is not opened.
  if (!hostbridge::getreward(hostbridge::IfMissing::NotReady)) return;
  // The order matters: dressCollect needs the built parts, and the slides below are relative moves
  // from the waiting places it sets.
  buildCollect(*this);
  dressCollect(*this);
  // Marks the offer as open. Collecting, skipping and paying all return at once when it is not
  // set.
  flow.modalMark = true;
  LevelCoinState& o = levelCoins;
  // Makes a new sequence on each call, so every part runs its own.
  auto slideIn = [] {
    auto move = qe::Sequence::create(qe::DelayTime::create(kSlideInAt),
                                     qe::EaseIn::create(qe::MoveBy::create(0.65f, qe::Vec2(kAway, 0)), 3));
    move->setTag(tags::kCollectSlide);
    return move;
  };
  for (qe::Node* node : {static_cast<qe::Node*>(o.collectPanel.get()), static_cast<qe::Node*>(o.collectQuestion.get())}) {
    node->stopAllActionsByTag(tags::kCollectSlide);
    node->setVisible(true);
    node->runAction(slideIn());
  }
  o.collectButton->stopAllActions();
  o.collectButton->setVisible(true);
  // The button arrives with the others at 3.45 s and pops half a second later to draw the eye.
  auto button = qe::Sequence::create(slideIn(), qe::DelayTime::create(0.5f), qe::ScaleTo::create(0.2f, 1.2f),
                                     qe::ScaleTo::create(0.2f, 1));
  button->setTag(tags::kCollectSlide);
  o.collectButton->runAction(button);

  qe::MenuItemLabel* skip = o.skip.get();
  const qe::Vec2 skipPlace = placesOf(*this).skip;
  skip->stopAllActions();
  skip->setVisible(true);
  // The skip text does not slide. At 5.3 s it is put straight at its place and made opaque while
  // still at scale 0, then grows for half a second and can be tapped from 5.8 s.
  auto skipIn = qe::Sequence::create(
      qe::DelayTime::create(kSlideInAt + kSkipAfter), qe::Place::create(skipPlace), qe::FadeIn::create(0),
      qe::ScaleTo::create(0.5f, 1), qe::CallFunc::create([skip] {
        skip->setEnabled(true);
        skip->setColor(kGrey);
      }));
  skipIn->setTag(tags::kCollectSlide);
  skip->runAction(skipIn);
}

// Starts the video but neither closes the offer nor pays anything; paycollect does both.
void MainScene::callcollect() {
  if (!flow.modalMark) return;
  // Asked again because the answer may have changed since the offer was opened. If no video is
  // ready, the offer stays open and the skip text still works.
  if (!hostbridge::getreward(hostbridge::IfMissing::NotReady)) {
    soundgate::playEffect("popout2.mp3");
    return;
  }
  soundgate::playEffect("pop.mp3");
  // Recorded before the ad is started, so the kind of reward is already in place when the ad ends.
  setpendingreward(static_cast<int>(RewardKind::CollectStars));
  showads(static_cast<int>(AdKind::RewardedVideo));
}

// Closes the offer. k 1 is the player's tap on the skip text and lets the win screen be left at
// once; paycollect passes 2, which holds that back for 2 s while the rewards are shown.
void MainScene::callskipcollect(int k) {
  if (!flow.modalMark) return;  // already closed
  soundgate::playEffect("popout.mp3");
  // Cleared before the parts have gone, so a second tap during the slide returns at the top.
  flow.modalMark = false;
  const int level = board.level;
  if (k == 1) {
    if (offers::winShown(*this, level)) {
      offers::armOverlay(*this);
      offers::enableLeaving(*this, true);
    }
    logflurry("3Star", "NO", "Clicked");
  } else {
    // The level is captured now and compared later, since the player may have moved on within the
    // 2 s.
    after(*this, 2, [this, level] {
      logflurry("3Star", "YES", "Clicked");
      if (!offers::winShown(*this, level) || flow.rouletteRunning) return;  // the roulette wakes them
      offers::enableLeaving(*this, true);
      offers::armOverlay(*this);
    });
  }

  LevelCoinState& o = levelCoins;
  const Places at = placesOf(*this);
  const qe::Vec2 left(-kAway, 0);
  o.skip->setEnabled(false);
  // The part is hidden before it is put back at its waiting place, so the jump from right to left
  // is not seen.
  auto slideOut = [](qe::Node* node, qe::Vec2 waiting) {
    node->stopAllActionsByTag(tags::kCollectSlide);
    auto move = qe::Sequence::create(qe::EaseIn::create(qe::MoveBy::create(0.5f, qe::Vec2(kAway, 0)), 5),
                                     qe::Hide::create(), qe::Place::create(waiting));
    move->setTag(tags::kCollectSlide);
    node->runAction(move);
  };
  slideOut(o.collectPanel.get(), at.panel + left);
  slideOut(o.collectQuestion.get(), at.question + left);
  // Stops the pop along with the slide, and the scale is then reset in case the pop was halfway.
  o.collectButton->stopAllActions();
  o.collectButton->setScale(1);
  slideOut(o.collectButton.get(), at.button + left);
  qe::MenuItemLabel* skip = o.skip.get();
  // This also cancels a wake-up still to come, which would otherwise enable the skip text on a
  // closed offer.
  skip->stopAllActions();
  skip->runAction(qe::Sequence::create(qe::EaseIn::create(qe::MoveBy::create(0.5f, qe::Vec2(kAway, 0)), 5),
                                       qe::Hide::create(), qe::Place::create(at.skip + left),
                                       qe::CallFunc::create([skip] { skip->setOpacity(0); })));
}

// Pays the offer once: callskipcollect clears the open mark tested here, so a second call returns
// without paying. The level's win must also still be on screen.
void MainScene::paycollect() {
  const int level = board.level;
  if (!flow.modalMark || !offers::winShown(*this, level)) return;
  callskipcollect(2);
  clearRainbow();
  // Starts at 1 because a win has at least one star, so the first keeps its look. The other two
  // shrink to nothing and take the full star's picture for the pop further down.
  for (std::size_t i = 1; i < flow.winStars.size(); ++i) {
    if (qe::Sprite* star = flow.winStars[i].get()) {
      star->stopAllActionsByTag(tags::kWinStarPop);
      star->setScale(0);
      star->setTexture("star1.png");
    }
  }
  // Runs a step after a delay, but only if this level's win is still shown by then. The shared tag
  // lets the steps that are waiting be stopped together.
  auto onThisWin = [this, level](float at, std::function<void()> then) {
    after(*this, at, [this, level, then = std::move(then)] {
      if (offers::winShown(*this, level)) then();
    }, tags::kLevelEntrance);
  };
  onThisWin(0.9f, [this] { showget(); });
  onThisWin(0.7f, [this] { createRainbow(); });
  onThisWin(0.5f, [this] { createstar(); });
  if (!soundgate::muted()) {
    onThisWin(0.75f, [] { soundgate::playEffect("effects3.mp3"); });
    // Each sound comes 0.1 s after its star starts to pop at 1.25, 1.5 or 1.75 s.
    for (float t : {1.35f, 1.6f, 1.85f}) onThisWin(t, [] { soundgate::playEffect("star.mp3"); });
  }

  // The missing stars are saved now, with their IQ and the three-star coins.
  const int stored = flowsupport::levelStars(level);
  // Counted from the saved stars, not from this win: one saved star gives a gain of 2. A level
  // already saved with three gives 0, so the number saved never goes down.
  const int gain = std::max(0, 3 - stored);
  if (qe::SettingsStore* s = flowsupport::store()) s->setInt(settings::keys::levelStarsKey(level), stored + gain);
  changemenu(stored + gain);
  // One time for each star, indexed like winStars, which therefore must not hold more than three.
  const float popAt[3] = {1.25f, 1.5f, 1.75f};
  for (std::size_t i = 0; i < flow.winStars.size(); ++i) {
    qe::Sprite* star = flow.winStars[i].get();
    if (star == nullptr) continue;
    star->setVisible(true);
    auto pop = qe::Sequence::create(qe::DelayTime::create(popAt[i]), qe::ScaleTo::create(0.2f, 1));
    pop->setTag(tags::kWinStarPop);
    star->runAction(pop);
  }
  // A level that already had three stars gets the stars' show but no IQ and no coins.
  if (gain == 0) return;
  economy.starGain = gain;
  // One IQ point for each star added: an IQ of 40 with a gain of 2 becomes 42.
  const int iq = getIntegerForKey(settings::keys::kIQ) + gain;
  setIntegerForKey(settings::keys::kIQ, iq);
  // Levels divisible by five pay 3 units, or 30 coins; the others pay 1 unit, or 10 coins. The
  // number of missing stars makes no difference.
  const int units = level % 5 == 0 ? 3 : 1;
  // The balance is read before the payment because showStarRewards counts up from it.
  const int before = gethint();
  sethint(units);
  showStarRewards(*this, gain, iq, before, units);
}

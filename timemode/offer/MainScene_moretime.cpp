// The extra-time offer: once a game, at time up, 30 more seconds for a rewarded video.

#include <string>

#include "app/MainScene.h"
#include "economy/RewardKind.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "shell/Look.h"
#include "shell/SoundGate.h"
#include "shell/ads/AdKind.h"
#include "shell/text/UiTexts.h"
#include "timemode/TimeModeSupport.h"
#include "timemode/clock/ClockRules.h"

namespace {

using Phase = TimeModeState::Phase;

constexpr float kParked = look::kPanelSlide;  // the panel's parts wait this far left of their places
constexpr char kPanel[] = "timemenu1";
constexpr char kTitle[] = "timemenu2";
constexpr char kVideoText[] = "timemenu3";
// The menu's name marks the offer as open: moretime returns when it is found, and the three other
// methods return when it is not.
constexpr char kMenu[] = "timemenu";
constexpr int kVideoButton = 1;
constexpr int kSkipButton = 2;
constexpr qe::Color3B kGrey = look::kUnavailable;
constexpr qe::Color4B kTextColor = look::kText4;
constexpr float kSkipAfter = 1;      // skipped: the interstitial and the results follow
constexpr float kPlayableAfter = 3.6f;  // granted: the puzzle takes swipes again
constexpr float kGrantDelay = 0.1f;

qe::Ptr<qe::Label> textLabel(const texts::Label& text) {
  qe::Ptr<qe::Label> label =
      qe::Label::createWithTTF(text.text, text.font, static_cast<float>(text.size));
  label->setTextColor(kTextColor);
  return label;
}

// Moves by exactly the distance the parts are parked, so they end in their places 1.15 s after the
// start (0.5 s wait, 0.65 s move).
qe::Ptr<qe::Action> slideIn() {
  return qe::Sequence::create(
      qe::DelayTime::create(0.5f),
      qe::EaseIn::create(qe::MoveBy::create(0.65f, qe::Vec2(kParked, 0)), 3));
}

// Moves the same distance on to the right, in 0.5 s; quitmoretime's delay before emptying the menu
// matches this duration.
qe::Ptr<qe::Action> slideOut() {
  return qe::EaseIn::create(qe::MoveBy::create(0.5f, qe::Vec2(kParked, 0)), 5);
}

}  // namespace

void MainScene::moretime() {
  if (!timeMode.active || timeMode.phase != Phase::kTimeUp || getChildByName(kMenu)) return;
  // Stays disabled until one of quitmoretime's two delayed callbacks enables it again.
  if (screens.regame) screens.regame->setEnabled(false);
  flow.modalMark = true;

  const int lang = language.index;
  const float w = layout.visibleSize.width;
  const float h = layout.visibleSize.height;
  const float x = w / 2 - kParked;

  qe::Ptr<qe::Sprite> panel = qe::Sprite::create("collectbg.png");
  panel->setPosition(x, h / 2 - 90);
  addChild(panel, 20, kPanel);
  qe::Ptr<qe::Label> title = textLabel(texts::uiText(lang, texts::UiText::MoreTimeTitle));
  title->setPosition(x, h / 2 + 60);
  addChild(title, 22, kTitle);
  qe::Ptr<qe::Label> videoText = textLabel(texts::uiText(lang, texts::UiText::MoreTimeVideo));
  videoText->setPosition(x + 80, h / 2 - 140);
  addChild(videoText, 23, kVideoText);

  qe::Ptr<qe::MenuItemImage> video =
      qe::MenuItemImage::create("collectbt.png", "", [this](qe::MenuItem*) { addmoretime(); });
  video->setPosition(x, h / 2 - 140);
  video->setTag(kVideoButton);
  qe::Ptr<qe::Label> skipText = textLabel(texts::uiText(lang, texts::UiText::Skip));
  qe::Ptr<qe::MenuItemLabel> skip =
      qe::MenuItemLabel::create(skipText, [this](qe::MenuItem*) { quitmoretime(1); });
  skip->setPosition(x, h / 2 - 290);
  skip->setDisabledColor(kGrey);
  skip->setColor(kGrey);
  // Slides in unseen and disabled; the sequence below reveals it and then enables it.
  skip->setOpacity(0);
  skip->setEnabled(false);
  skip->setTag(kSkipButton);
  qe::Ptr<qe::Menu> menu = qe::Menu::create({video, skip});
  menu->setPosition(0, 0);
  addChild(menu, 21, kMenu);

  for (qe::Node* part : {static_cast<qe::Node*>(panel.get()), static_cast<qe::Node*>(title.get()),
                         static_cast<qe::Node*>(videoText.get())}) {
    part->runAction(slideIn());
  }
  // The pulse starts once the button has been in place for 0.5 s, at 1.65 s, and ends at 2.05 s.
  video->runAction(qe::Sequence::create(
      slideIn(), qe::DelayTime::create(0.5f), qe::ScaleTo::create(0.2f, 1.2f),
      qe::ScaleTo::create(0.2f, 1)));
  // The raw pointer is enough because the callbacks run as actions of this same item.
  qe::MenuItemLabel* s = skip.get();
  // Shown at 3 s (1.15 s slide plus 1.85 s wait), then grown for 0.5 s, so a tap counts from 3.5 s
  // on.
  skip->runAction(qe::Sequence::create(
      slideIn(), qe::DelayTime::create(1.85f), qe::CallFunc::create([s] {
        s->setOpacity(255);
        s->setScale(0);
      }),
      qe::ScaleTo::create(0.5f, 1), qe::CallFunc::create([s] {
        s->setEnabled(true);
        s->setColor(kGrey);
      })));
}

// Asks for the video without closing the offer: grantExtraTime still needs the menu to be there
// and the phase to be kTimeUp.
void MainScene::addmoretime() {
  if (!timeMode.active || timeMode.phase != Phase::kTimeUp || !getChildByName(kMenu)) return;
  soundgate::playEffect("pop.mp3");
  setpendingreward(static_cast<int>(RewardKind::ExtraTime));
  // Lowers the count to 1 at most: 3 becomes 1, while 0 and 1 stay.
  if (timeMode.gamesSinceAd > 1) timeMode.gamesSinceAd = 1;
  showads(static_cast<int>(AdKind::RewardedVideo));
}

void MainScene::grantExtraTime() {
  if (!timeMode.active || timeMode.phase != Phase::kTimeUp || !getChildByName(kMenu)) return;
  timeMode.extraTimeUsed = true;
  // Leaving kTimeUp here makes a repeated call return at the guard, so the seconds are granted
  // once per offer.
  timeMode.phase = Phase::kPlaying;
  quitmoretime(2);
  timemode::later(*this, kGrantDelay, [this] { addtime(timeclock::kExtraSeconds); });
}

// k is 1 for a skip; other values mean the time was granted. A second call returns at once, as the
// first clears the menu's name.
void MainScene::quitmoretime(int k) {
  auto* menu = dynamic_cast<qe::Menu*>(getChildByName(kMenu));
  if (menu == nullptr) return;
  soundgate::playEffect("popout.mp3");
  flow.modalMark = false;
  if (k == 1) {
    logflurry("AddMoreTime", "NO", "Clicked");
    timemode::later(*this, kSkipAfter, [this] {
      if (screens.regame) screens.regame->setEnabled(true);
      showads(static_cast<int>(AdKind::ResultInterstitial));
    });
  } else {
    logflurry("AddMoreTime", "YES", "Clicked");
    // Swipes come back 3.6 s after the grant, well after the 0.1 s delay before the time is added.
    timemode::later(*this, kPlayableAfter, [this] {
      setinplay(true);
      if (screens.regame) screens.regame->setEnabled(true);
    });
  }

  // The panel slides out to the right and goes.
  for (const char* name : {kPanel, kTitle, kVideoText}) {
    if (qe::Node* part = getChildByName(name)) {
      // Cleared at once, so a lookup by name cannot find a part that is still sliding out.
      part->setName("");
      part->runAction(qe::Sequence::create(slideOut(), qe::RemoveSelf::create()));
    }
  }
  menu->setName("");
  menu->setEnabled(false);
  if (qe::Node* video = menu->getChildByTag(kVideoButton)) {
    video->stopAllActions();
    video->runAction(qe::Sequence::create(slideOut(), qe::RemoveSelf::create()));
  }
  if (qe::Node* skip = menu->getChildByTag(kSkipButton)) {
    // Without this an unfinished entry sequence would go on and could enable the button again
    // during the exit.
    skip->stopAllActions();
    // No RemoveSelf here: the menu's own sequence removes it.
    skip->runAction(slideOut());
  }
  // Once the skip button has gone, the menu is emptied and goes too.
  menu->runAction(qe::Sequence::create(
      qe::DelayTime::create(0.5f), qe::CallFunc::create([menu] { menu->removeAllChildren(); }),
      qe::RemoveSelf::create()));
}

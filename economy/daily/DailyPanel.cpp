/*
 * Draws the daily bonus panel and slides it in from one side and out at the other; it pays nothing
 * itself. Everything hangs on one content node, so a single move carries the whole panel. The
 * owner opens it with the days collected, may stamp a day, turns the buttons on and gets presses
 * through two handlers. Close, after its slide, or dismiss, at once, returns the panel to its
 * hidden starting place.
 */
#include "economy/daily/DailyPanel.h"

#include <cstdio>
#include <string>

#include "app/Tags.h"
#include "board/CardLook.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "shell/Look.h"
#include "shell/SoundGate.h"
#include "shell/text/UiTexts.h"

namespace {

constexpr qe::Color4B kTextColor = look::kText4;
constexpr qe::Color3B kGrey = look::kUnavailable;
constexpr qe::Color3B kCollected{220, 220, 220};
constexpr int kCheckZ = 20;
constexpr float kTilePitch = 190;
const qe::Vec2 kCheckOffset{97, -90};

void setLabel(qe::Label& label, int language, texts::UiText which) {
  const texts::Label t = texts::uiText(language, which);
  label.setFontFile(t.font);
  if (t.size > 0) label.setFontSize(static_cast<float>(t.size));
  label.setString(t.text);
}

}  // namespace

DailyPanel::DailyPanel(qe::Vec2 centre, Handlers handlers)
    : centre_(centre), handlers_(std::move(handlers)) {}

qe::Ptr<DailyPanel> DailyPanel::create(qe::Vec2 centre, Handlers handlers) {
  return makeNode<DailyPanel>(centre, std::move(handlers));
}

bool DailyPanel::init() {
  if (!qe::Node::init()) return false;
  content_ = qe::Node::create();
  content_->setPosition(-kSlide, 0);
  content_->setVisible(false);
  addChild(content_, 0);

  banner_ = qe::Sprite::create("dailybanner.png");
  banner_->setPosition(centre_ + qe::Vec2(0, 100));
  content_->addChild(banner_, 0);
  char name[32];
  for (int d = 1; d <= 5; ++d) {
    std::snprintf(name, sizeof name, "daily%d.png", d);
    qe::Ptr<qe::Sprite> t = qe::Sprite::create(name);
    t->setPosition(tilePlace(d));
    content_->addChild(t, 1);
    tiles_[static_cast<std::size_t>(d - 1)] = t;
  }
  title_ = qe::Label::createWithTTF("", "jp.ttf", 80);
  title_->setTextColor(kTextColor);
  title_->setPosition(centre_ + qe::Vec2(0, 480));
  content_->addChild(title_, 2);

  coinIcon_ = qe::Sprite::create("coin1.png");
  coinIcon_->setPosition(centre_ + qe::Vec2(-80, -160));
  content_->addChild(coinIcon_, 2);
  coinLabel_ = qe::Label::createWithTTF("", cardlook::kFont, 60);
  coinLabel_->setTextColor(kTextColor);
  coinLabel_->setAnchorPoint(qe::Vec2(0, 0.5f));
  const qe::Size icon = coinIcon_->getContentSize();
  // A child of the icon, so it moves with it; with the anchor at its left edge, longer numbers
  // grow to the right.
  coinLabel_->setPosition(icon.width + 10, icon.height / 2);
  coinIcon_->addChild(coinLabel_, 1);

  double_ = qe::MenuItemImage::create("collectdaily.png", "", [this](qe::MenuItem*) {
    if (handlers_.doubleCoins) handlers_.doubleCoins();
  });
  double_->setPosition(centre_ + qe::Vec2(0, -330));
  double_->setDisabledColor(kGrey);
  doubleText_ = qe::Label::createWithTTF("", "jp.ttf", 65);
  doubleText_->setTextColor(kTextColor);
  const qe::Size button = double_->getContentSize();
  doubleText_->setPosition(button.width / 2 + 30, button.height / 2);  // right of the video mark
  double_->addChild(doubleText_, 1);

  skipText_ = qe::Label::createWithTTF("", "jp.ttf", 60);
  skipText_->setTextColor(kTextColor);
  skip_ = qe::MenuItemLabel::create(skipText_, [this](qe::MenuItem*) {
    if (handlers_.skip) handlers_.skip();
  });
  skip_->setTag(tags::kDailySkip);
  skip_->setDisabledColor(kGrey);
  skip_->setPosition(centre_ + qe::Vec2(0, -500));

  menu_ = qe::Menu::create({double_, skip_});
  menu_->setTag(tags::kDailyMenu);
  menu_->setPosition(0, 0);
  content_->addChild(menu_, 3);
  // Presses do nothing until the owner turns the buttons on.
  enableButtons(false, false);
  return true;
}

// Day 3 sits at the centre; day 1 is 190 * 2 = 380 to its left and day 5 the same to its right.
qe::Vec2 DailyPanel::tilePlace(int day) const {
  return centre_ + qe::Vec2(kTilePitch * static_cast<float>(day - 3), 150);
}

// Marks are found by tag, not stored: day 1 has the first tag, day 5 the fourth after it. Null
// means the day has no mark.
qe::Sprite* DailyPanel::checkMark(int day) const {
  return static_cast<qe::Sprite*>(content_->getChildByTag(tags::kDailyCheckFirst + day - 1));
}

void DailyPanel::addCheckMark(int day) {
  // Two marks with one tag would leave one out of checkMark's reach.
  if (qe::Node* old = checkMark(day)) old->removeFromParent();
  qe::Ptr<qe::Sprite> mark = qe::Sprite::create("dailygetted.png");
  mark->setPosition(tilePlace(day) + kCheckOffset);
  mark->setTag(tags::kDailyCheckFirst + day - 1);
  content_->addChild(mark, kCheckZ);
}

// Can follow an earlier opening: leftover marks, tints and running tile actions are cleared first.
// With collected 2, days 1 and 2 are greyed and marked and the rest turn white. The buttons stay
// off until the owner enables them.
void DailyPanel::open(int language, int coins, int collected) {
  open_ = true;
  closing_ = false;
  setLabel(*title_, language, texts::UiText::DailyTitle);
  setLabel(*doubleText_, language, texts::UiText::DailyDouble);
  setLabel(*skipText_, language, texts::UiText::Skip);
  coinLabel_->setString(std::to_string(coins));
  for (int d = 1; d <= 5; ++d) {
    if (qe::Node* old = checkMark(d)) old->removeFromParent();
    tile(d)->stopAllActions();
    tile(d)->setColor(d <= collected ? kCollected : qe::kWhite);
    if (d <= collected) addCheckMark(d);
  }
  enableButtons(false, false);
  content_->setPosition(-kSlide, 0);
  content_->setVisible(true);
  slideTo(0, {});
}

void DailyPanel::close(std::function<void()> done) {
  // Closing twice, or when not open, is ignored, and that call's done is never run.
  if (!open_ || closing_) return;
  closing_ = true;
  enableButtons(false, false);
  // The panel is parked before done runs, so done finds it closed and hidden.
  slideTo(kSlide, [this, done = std::move(done)] {
    park();
    if (done) done();
  });
}

// Closes without a slide; stopping a running one also discards the done callback that came with
// it.
void DailyPanel::dismiss() {
  content_->stopAllActionsByTag(tags::kDailySlide);
  park();
}

void DailyPanel::park() {
  for (int d = 1; d <= 5; ++d) {
    if (qe::Node* mark = checkMark(d)) mark->removeFromParent();
  }
  content_->setVisible(false);
  content_->setPosition(-kSlide, 0);
  open_ = false;
  closing_ = false;
}

void DailyPanel::slideTo(float x, std::function<void()> done) {
  // A new slide replaces the running one, whose done is then never called.
  content_->stopAllActionsByTag(tags::kDailySlide);
  auto slide = qe::Sequence::create(
      qe::EaseIn::create(qe::MoveTo::create(kSlideTime, qe::Vec2(x, 0)), 5),
      qe::CallFunc::create([done = std::move(done)] {
        if (done) done();
      }));
  slide->setTag(tags::kDailySlide);
  content_->runAction(slide);
}

// The mark is transparent for 1 s, jumps to five times its size, then shrinks and fades in over
// the next second; the sound comes at 2.1 s. The tile takes its collected tint during that same
// second. Days outside 1 to 5 are ignored.
void DailyPanel::stamp(int day) {
  if (day < 1 || day > 5) return;
  addCheckMark(day);
  qe::Sprite* mark = checkMark(day);
  mark->setOpacity(0);
  mark->runAction(qe::Sequence::create(
      qe::DelayTime::create(1), qe::ScaleTo::create(0, 5),
      qe::EaseIn::create(
          qe::Spawn::create(qe::FadeIn::create(1), qe::ScaleTo::create(1, 1)), 3),
      qe::DelayTime::create(0.1f),
      qe::CallFunc::create([] { soundgate::playEffect("stamp.mp3"); })));
  tile(day)->runAction(
      qe::Sequence::create(qe::DelayTime::create(1), qe::TintTo::create(1, kCollected)));
}

void DailyPanel::enableButtons(bool doubling, bool skip) {
  double_->setEnabled(doubling);
  skip_->setEnabled(skip);
  // Enabled, the skip text gets the same grey that is set as its disabled colour.
  if (skip) skip_->setColor(kGrey);
}

// Changes the look only; whether the button can be pressed is up to enableButtons.
void DailyPanel::setVideoLook(bool ready) { double_->setColor(ready ? qe::kWhite : kGrey); }

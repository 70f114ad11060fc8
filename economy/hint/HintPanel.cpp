/*
 * Builds a panel whose picture, close button, video button and coin line wait to the left, slide
 * in together, and later slide on out to the right before they are put back on the left. The price
 * buttons do not slide: they stand at their final places, appear when the picture has arrived and
 * vanish as soon as the panel starts to leave. Taps are passed to the handlers given at creation,
 * and nothing here changes the coin balance. The open_ flag is set at the start of each slide and
 * read by the callbacks at its end, so they act on the latest request.
 */
#include "economy/hint/HintPanel.h"

#include <string>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "shell/Look.h"
#include "shell/text/Language.h"
#include "shell/text/UiTexts.h"

namespace {

constexpr qe::Color4B kTextColor = look::kText4;
constexpr qe::Color3B kReady = qe::kWhite;  // a button that can be used now
constexpr qe::Color3B kUnavailable = look::kUnavailable;
constexpr float kCoinLineSize = 60;

// The move is relative, so the caller must put the part at its starting place first.
qe::Ptr<qe::Action> slideBy(float dx) {
  return qe::EaseIn::create(qe::MoveBy::create(HintPanel::kSlideTime, qe::Vec2(dx, 0)), 5);
}

}  // namespace

HintPanel::HintPanel(qe::Vec2 centre, Handlers handlers)
    : centre_(centre), handlers_(std::move(handlers)) {}

qe::Ptr<HintPanel> HintPanel::create(qe::Vec2 centre, Handlers handlers) {
  return makeNode<HintPanel>(centre, std::move(handlers));
}

bool HintPanel::init() {
  if (!qe::Node::init()) return false;
  picture_ = qe::Sprite::create("hintb1.png");
  addChild(picture_, 0);
  for (std::size_t i = 0; i < prices_.size(); ++i) {
    const int units = kPrices[i];
    prices_[i] = qe::MenuItemImage::create("tmhint.png", "", [this, units](qe::MenuItem*) {
      if (handlers_.buy) handlers_.buy(units);
    });
    prices_[i]->setPosition(pricePlace(units));
  }
  close_ = qe::MenuItemImage::create("closehint.png", "", [this](qe::MenuItem*) {
    if (handlers_.close) handlers_.close();
  });
  video_ = qe::MenuItemImage::create("hintvideo50.png", "", [this](qe::MenuItem*) {
    if (handlers_.video) handlers_.video();
  });
  menu_ = qe::Menu::create({prices_[0], prices_[1], prices_[2], close_, video_});
  // With the menu at the origin, its buttons use the same coordinates as the panel's other parts.
  menu_->setPosition(0, 0);
  addChild(menu_, 1);
  coinLine_ = qe::Label::createWithTTF("", "jp.ttf", kCoinLineSize);
  coinLine_->setTextColor(kTextColor);
  addChild(coinLine_, 2);

  const std::array<qe::Vec2, 4> at = places();
  const std::array<qe::Node*, 4> parts = sliding();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    parts[i]->setPosition(at[i] - qe::Vec2(kSlide, 0));
    parts[i]->setVisible(false);
  }
  showPrices(false);
  return true;
}

qe::Vec2 HintPanel::pricePlace(int units) const {
  // The buttons stand 200 apart: 5 units at 450 above the centre, 10 at 250, and other amounts at
  // 50.
  const float dy = units == 5 ? 450.0f : units == 10 ? 250.0f : 50.0f;
  return centre_ + qe::Vec2(0, dy);
}

// The order must match places(), since the two arrays are paired by index. The picture must stay
// first: both slides hang their closing step on index 0.
std::array<qe::Node*, 4> HintPanel::sliding() const {
  return {picture_.get(), close_.get(), video_.get(), coinLine_.get()};
}

std::array<qe::Vec2, 4> HintPanel::places() const {
  return {centre_ + qe::Vec2(0, 200), centre_ + qe::Vec2(235, -300), centre_ + qe::Vec2(-235, -300),
          centre_ + qe::Vec2(0, -110)};
}

void HintPanel::slideIn(int language, int coins, bool videoReady) {
  open_ = true;
  picture_->setTexture(texts::resources(language).hint);
  setCoins(language, coins);
  // This undoes an earlier disableVideo. The button takes taps whether or not a video is ready;
  // only its colour tells the difference.
  video_->setEnabled(true);
  video_->setColor(videoReady ? kReady : kUnavailable);
  const std::array<qe::Vec2, 4> at = places();
  const std::array<qe::Node*, 4> parts = sliding();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Reopening during a slide-out drops that slide's callbacks, so its `done` does not run.
    parts[i]->stopAllActions();
    parts[i]->setPosition(at[i] - qe::Vec2(kSlide, 0));
    parts[i]->setVisible(true);
    if (i == 0) {
      parts[i]->runAction(qe::Sequence::create(
          slideBy(kSlide), qe::CallFunc::create([this] {
            if (open_) showPrices(true);
          })));
    } else {
      parts[i]->runAction(slideBy(kSlide));
    }
  }
}

void HintPanel::slideOut(std::function<void()> done) {
  open_ = false;
  showPrices(false);
  const std::array<qe::Vec2, 4> at = places();
  const std::array<qe::Node*, 4> parts = sliding();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    qe::Node* part = parts[i];
    const qe::Vec2 waiting = at[i] - qe::Vec2(kSlide, 0);
    part->stopAllActions();
    // `done` goes with the picture alone, so it runs once and not once per part.
    std::function<void()> then = i == 0 ? done : std::function<void()>();
    part->runAction(qe::Sequence::create(slideBy(kSlide), qe::CallFunc::create([this, part, waiting, then] {
      // The part has left on the right, 1240 past its place, and jumps to 1240 left of it, ready
      // for the next slideIn.
      part->setPosition(waiting);
      if (!open_) part->setVisible(false);
      if (then) then();
    })));
  }
}

void HintPanel::showPrices(bool shown) {
  for (const qe::Ptr<qe::MenuItemImage>& price : prices_) price->setVisible(shown);
}

void HintPanel::setCoins(int language, int coins) {
  const texts::Label line = texts::uiText(language, texts::UiText::CoinLine);
  coinLine_->setFontFile(line.font);
  coinLine_->setString(std::string(line.text) + std::to_string(coins));
}

void HintPanel::pulseCoins() {
  // The pulse takes 0.4 s, so it ends before the slide-out that callhint starts at 0.6 s; slideOut
  // stops all actions and would leave the line at a scale in between.
  coinLine_->runAction(qe::Sequence::create(qe::ScaleTo::create(0.2f, 1.1f), qe::ScaleTo::create(0.2f, 1)));
}

// Lasts until the next slideIn enables the button again.
void HintPanel::disableVideo() { video_->setEnabled(false); }

#include "levels/select/MenuSprite.h"

#include <string>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/store/SettingsStore.h"
#include "shell/Look.h"
#include "shell/settings/SavedKeys.h"

namespace {

constexpr qe::Color4B kOpenColor = look::kText4;
constexpr qe::Color4B kLockedColor = look::kUnavailable4;
constexpr char kFont[] = "Nanami-Thin.otf";
constexpr float kFontSize = 80;
constexpr float kLabelHeight = 3.1f / 7;  // of the picture's height
constexpr float kGoalScale = 1.5f;

int savedInt(const std::string& key) {
  const qe::SettingsStore* store = qe::Director::getInstance()->getSettingsStore();
  return store ? store->getInt(key) : 0;
}

std::string starPicture(int stars) {
  if (stars < 1 || stars > 3) stars = 0;
  return "menustar" + std::to_string(stars) + ".png";
}

}  // namespace

int MenuSprite::savedStars(int level) { return savedInt(settings::keys::levelStarsKey(level)); }

bool MenuSprite::isOpen(int n) { return n <= savedInt(settings::keys::kClearLevel) + 1; }

qe::Ptr<MenuSprite> MenuSprite::createMenuSprite(int n, float x, float y) {
  qe::Ptr<MenuSprite> button = makeNode<MenuSprite>();
  if (button) button->build(n, x, y);
  return button;
}

void MenuSprite::build(int n, float x, float y) {
  number_ = n;
  setPosition(x, y);
  const bool open = isOpen(n);
  picture_ = qe::Sprite::create(open ? "menu4.png" : "menu5.png");
  addChild(picture_);

  const qe::Size size = picture_->getContentSize();
  star_ = qe::Sprite::create(starPicture(savedStars(n)));
  star_->setPosition(size.width / 2, size.height / 2);
  picture_->addChild(star_, 1);

  label_ = qe::Label::createWithTTF(std::to_string(n), kFont, kFontSize);
  label_->setTextColor(open ? kOpenColor : kLockedColor);
  label_->setPosition(size.width / 2, size.height * kLabelHeight);
  picture_->addChild(label_, 2);
}

void MenuSprite::setgoalnum(int goal) {
  number_ = goal;
  picture_->setTexture("goalnum.png");
  picture_->setScale(kGoalScale);
  const qe::Size size = picture_->getContentSize();
  star_->setPosition(size.width / 2, size.height / 2);
  label_->setPosition(size.width / 2, size.height * kLabelHeight);
  label_->setString(std::to_string(goal));
  label_->setTextColor(kLockedColor);
}

void MenuSprite::changestar(int k) {
  if (k >= 1 && k <= 3) {
    star_->setTexture(starPicture(k));
  } else if (savedStars(number_) == 0) {
    star_->setTexture(starPicture(0));
  }
}

void MenuSprite::hidestar() { star_->setVisible(false); }

void MenuSprite::changenumbercolor() { label_->setTextColor(kOpenColor); }

void MenuSprite::unlock() {
  picture_->setTexture("menu4.png");
  changenumbercolor();
}

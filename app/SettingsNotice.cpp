/*
 * Shows a message as a temporary node on the running scene. The node sizes itself round its
 * wrapped label and paints the panel itself; the scene finds it again by its name, which is how a
 * new message replaces the old one. No pointer to it is kept here: the action sequence started in
 * show() ends by removing the node.
 */
#include "app/SettingsNotice.h"

#include <utility>

#include "engine/Director.h"
#include "engine/DrawContext.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "shell/Look.h"

namespace settingsnotice {
namespace {

constexpr int kAboveEverything = 100000;
constexpr float kFontSize = 36;
constexpr float kPadding = 24;
const qe::Color4B kTextColor = look::kText4;
const qe::Color4B kPanelColor{255, 255, 255, 235};

}  // namespace

SettingsNotice::SettingsNotice(std::string message, float width)
    : message_(std::move(message)), width_(width) {}

qe::Ptr<SettingsNotice> SettingsNotice::create(const std::string& message, float width) {
  return makeNode<SettingsNotice>(message, width);
}

bool SettingsNotice::init() {
  // The label gets the panel's width less the padding on both sides, so the text wraps inside it.
  // Its height is known only after that and decides the panel's: text 80 high gives a panel of 80
  // + 2 * 24 = 128.
  qe::Ptr<qe::Label> text = qe::Label::createWithTTF(
      message_, "jp.ttf", kFontSize, qe::Size(width_ - 2 * kPadding, 0), qe::HAlign::Center);
  if (!text) return false;
  text->setTextColor(kTextColor);
  text->setAnchorPoint({0, 0});
  text->setPosition(kPadding, kPadding);
  const qe::Size textSize = text->getContentSize();
  setContentSize(qe::Size(width_, textSize.height + 2 * kPadding));
  addChild(text);
  return true;
}

void SettingsNotice::draw(DrawContext& ctx, const qe::Affine& world, qe::Color4B look) {
  // Adding 127 before dividing rounds to the nearest step: at look.a 128, 128 * 235 = 30080 gives
  // 118, where plain division would give 117. The product is worked out in unsigned, and the
  // result cannot pass 235.
  const auto alpha = static_cast<std::uint8_t>((unsigned{look.a} * kPanelColor.a + 127u) / 255u);
  qe::drawTexturedRect(ctx, qe::kNoTexture, world, getContentSize(),
                       {static_cast<std::uint8_t>(kPanelColor.r * look.r / 255),
                        static_cast<std::uint8_t>(kPanelColor.g * look.g / 255),
                        static_cast<std::uint8_t>(kPanelColor.b * look.b / 255), alpha});
}

qe::Node* current() {
  qe::Director* director = qe::Director::getInstance();
  qe::Scene* scene = director ? director->getRunningScene() : nullptr;
  return scene ? scene->getChildByName(kNodeName) : nullptr;
}

void show(const std::string& message) {
  qe::Director* director = qe::Director::getInstance();
  qe::Scene* scene = director ? director->getRunningScene() : nullptr;
  // A scene was found through the director, so the director is not null from here on.
  if (!scene) return;
  // The old notice goes before the new one is added, so current() cannot find two nodes of this
  // name.
  if (qe::Node* old = current()) old->removeFromParent();
  const qe::Size visible = director->getVisibleSize();
  const qe::Vec2 origin = director->getVisibleOrigin();
  qe::Ptr<SettingsNotice> notice = SettingsNotice::create(message, visible.width * 0.92f);
  if (!notice) return;
  notice->setName(kNodeName);
  notice->setAnchorPoint({0.5f, 0});
  // The anchor is the middle of the bottom edge, so a longer message grows upwards. At 0.92 of the
  // visible width, 4% stays free on each side.
  notice->setPosition(origin.x + visible.width / 2, origin.y + visible.height * 0.02f);
  scene->addChild(notice, kAboveEverything);
  notice->runAction(qe::Sequence::create(qe::DelayTime::create(kShownSeconds),
                                         qe::FadeOut::create(kFadeSeconds),
                                         qe::RemoveSelf::create()));
}

}  // namespace settingsnotice

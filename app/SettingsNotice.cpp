#include "app/SettingsNotice.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/actions/Actions.h"

namespace settingsnotice {
namespace {

constexpr int kAboveEverything = 100000;
constexpr float kFontSize = 40;
const qe::Color4B kTextColor{62, 68, 84, 255};

}  // namespace

qe::Node* current() {
  qe::Director* director = qe::Director::getInstance();
  qe::Scene* scene = director ? director->getRunningScene() : nullptr;
  return scene ? scene->getChildByName(kNodeName) : nullptr;
}

void show(const std::string& message) {
  qe::Director* director = qe::Director::getInstance();
  qe::Scene* scene = director ? director->getRunningScene() : nullptr;
  if (!scene) return;
  if (qe::Node* old = current()) old->removeFromParent();
  const qe::Size visible = director->getVisibleSize();
  const qe::Vec2 origin = director->getVisibleOrigin();
  qe::Ptr<qe::Label> notice = qe::Label::createWithTTF(
      message, "jp.ttf", kFontSize, qe::Size(visible.width * 0.9f, 0), qe::HAlign::Center);
  notice->setTextColor(kTextColor);
  notice->setName(kNodeName);
  notice->setAnchorPoint({0.5f, 0});
  notice->setPosition(origin.x + visible.width / 2, origin.y + visible.height * 0.04f);
  scene->addChild(notice, kAboveEverything);
  notice->runAction(qe::Sequence::create(qe::DelayTime::create(kShownSeconds),
                                         qe::FadeOut::create(kFadeSeconds),
                                         qe::RemoveSelf::create()));
}

}  // namespace settingsnotice

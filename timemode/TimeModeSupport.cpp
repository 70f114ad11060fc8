/*
 * Gives a time game its delayed steps and its clock label. A step remembers the session number it
 * was scheduled in, and does nothing if that number has changed or time mode is off when its delay
 * ends. The clock label is found on the scene by its tag, so showing a new time removes the old
 * label first.
 */
#include "timemode/TimeModeSupport.h"

#include <string>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "engine/Label.h"
#include "engine/actions/Actions.h"
#include "shell/Look.h"
#include "shell/SoundGate.h"
#include "timemode/clock/ClockRules.h"

namespace timemode {

namespace {
constexpr int kClockZ = 15;
constexpr char kTimeFont[] = "time.ttf";
constexpr float kTimeFontSize = 100;
}  // namespace

std::function<bool()> sameGame(const MainScene& scene) {
  // The number is copied now while the scene is kept by address, so the check compares the session
  // at scheduling with the current one. The scene must outlive the returned function.
  const int session = scene.timeMode.session;
  const MainScene* s = &scene;
  return [s, session] { return s->timeMode.active && s->timeMode.session == session; };
}

void later(MainScene& scene, float seconds, std::function<void()> then) {
  auto step = qe::Sequence::create(
      qe::DelayTime::create(seconds),
      qe::CallFunc::create([still = sameGame(scene), then = std::move(then)] {
        if (still()) then();
      }));
  step->setTag(tags::kTimeModeStep);
  scene.runAction(step);
}

qe::Vec2 clockAnchor(const MainScene& scene) {
  if (scene.screens.stepLabel) return scene.screens.stepLabel->getPosition();
  return {scene.layout.visibleSize.width / 2, 0.18f * scene.layout.visibleSize.height};
}

qe::Label* clockLabel(const MainScene& scene) {
  return scene.getChildByTag<qe::Label>(tags::kClockLabel);
}

qe::Ptr<qe::Label> timeLabel(const std::string& text) {
  qe::Ptr<qe::Label> label = qe::Label::createWithTTF(text, kTimeFont, kTimeFontSize);
  label->setTextColor(look::kText4);
  return label;
}

void showClock(MainScene& scene, int ticks) {
  scene.removeChildByTag(tags::kClockLabel);
  qe::Ptr<qe::Label> label = timeLabel(timeclock::clockText(ticks));
  label->setPosition(clockAnchor(scene));
  scene.addChild(label, kClockZ, tags::kClockLabel);
}

bool soundOn() { return !soundgate::muted(); }

}  // namespace timemode

/*
 * Small helpers for the level flow: reading saved progress, running delayed steps and changing the
 * music. Delays and fades are action sequences on a node, so they can be cancelled by tag. A track
 * change either plays at once when muted or goes through the fade, which first stops the fade
 * before it.
 */
#include "levels/flow/FlowSupport.h"

#include <vector>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "board/Random.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/store/SettingsStore.h"
#include "shell/SoundGate.h"
#include "shell/settings/SavedKeys.h"

namespace flowsupport {

namespace {
constexpr float kFadeStep = 0.1f;
constexpr float kTrackWait = 0.5f;

qe::AudioEngine& audio() { return qe::Director::getInstance()->getAudioEngine(); }
}  // namespace

qe::SettingsStore* store() { return qe::Director::getInstance()->getSettingsStore(); }

void after(qe::Node& node, float seconds, std::function<void()> then, int tag) {
  auto step = qe::Sequence::create(qe::DelayTime::create(seconds), qe::CallFunc::create(std::move(then)));
  if (tag != qe::Node::kInvalidTag) step->setTag(tag);
  node.runAction(step);
}

int clearLevel() {
  // Without a settings store, progress reads as 0.
  const qe::SettingsStore* s = store();
  return s != nullptr ? s->getInt(settings::keys::kClearLevel) : 0;
}

int levelStars(int level) {
  const qe::SettingsStore* s = store();
  return s != nullptr ? s->getInt(settings::keys::levelStarsKey(level)) : 0;
}

void fadeMusic(MainScene& scene, std::initializer_list<float> volumes,
               std::function<std::string()> pick, float volume) {
  // Two fades at once would both set the volume and each start its own track.
  scene.stopAllActionsByTag(tags::kMusicFade);
  std::vector<qe::Ptr<qe::Action>> steps;
  for (float v : volumes) {
    // The first volume is set without a wait. With {0.4, 0.3, 0.2, 0.1, 0} the last is reached at
    // 0.4 s, the pick comes at 0.5 s and the music at 1.0 s.
    if (!steps.empty()) steps.push_back(qe::DelayTime::create(kFadeStep));
    steps.push_back(qe::CallFunc::create([v] { audio().setBackgroundMusicVolume(v); }));
  }
  // Carries the picked file name from one callback to the later one; both share ownership, as this
  // function has returned by then.
  auto chosen = std::make_shared<std::string>();
  steps.push_back(qe::DelayTime::create(kFadeStep));
  steps.push_back(qe::CallFunc::create([chosen, pick = std::move(pick)] { *chosen = pick(); }));
  steps.push_back(qe::DelayTime::create(kTrackWait));
  steps.push_back(qe::CallFunc::create([chosen, volume] {
    audio().setBackgroundMusicVolume(volume);
    audio().playBackgroundMusic(*chosen, true);
  }));
  auto fade = qe::Sequence::create(std::move(steps));
  fade->setTag(tags::kMusicFade);
  scene.runAction(fade);
}

void changeMusic(MainScene& scene, std::initializer_list<float> volumes,
                 std::function<std::string()> pick, float volume) {
  if (soundgate::muted()) {
    audio().playBackgroundMusic(pick(), true);
  } else {
    fadeMusic(scene, volumes, std::move(pick), volume);
  }
}

// n must be above 0; the remainder runs from 0 to n - 1, hence the + 1.
int pickTrack(int n) { return static_cast<int>(randomUint32() % static_cast<std::uint32_t>(n)) + 1; }

}  // namespace flowsupport

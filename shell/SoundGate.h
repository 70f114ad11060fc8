#pragma once
// Every sound effect plays only while the plain setting "VOL" (sound off) is false.

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/store/SettingsStore.h"
#include "shell/settings/SavedKeys.h"

namespace soundgate {

inline bool muted() {
  const qe::SettingsStore* store = qe::Director::getInstance()->getSettingsStore();
  return store != nullptr && store->getBool(settings::keys::kVol);
}

inline void playEffect(const char* file) {
  if (!muted()) qe::Director::getInstance()->getAudioEngine().playEffect(file);
}

}  // namespace soundgate

#pragma once
// The saved state the game benchmarks start from: every first-time guide seen and every tip
// page and win-panel notice shown, so nothing opens over the board or holds the swipes.

#include "engine/store/SettingsStore.h"
#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/SavedKeys.h"

namespace bench {

inline void seenEveryGuideAndTip(qe::SettingsStore& store) {
  for (int g = 1; g <= 4; ++g) {
    settings::setEncipheredInt(&store, settings::keys::firstYindaoKey(g), 999);
  }
  for (int level = 1; level <= 141; level += 10) {
    store.setBool(settings::keys::tipShownKey(level), true);
  }
  store.setBool(settings::keys::kIsFirst16Tip, true);
  settings::setEncipheredInt(&store, settings::keys::kIsAddHintShowed, 1);
}

}  // namespace bench

/*
 * Refreshes the running mark on every call but writes the defaults only while the first-start flag
 * is unset, so later starts keep the player's progress.
 */
#include "shell/settings/StartupSettings.h"

#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/OffsetCoding.h"
#include "shell/settings/SavedKeys.h"

namespace settings {

void writeStartupSettings(qe::SettingsStore* store) {
  setEncipheredInt(store, keys::kStoppedGame, keys::kGameRunning);
  // A missing flag reads 0, so an empty store goes on to the defaults.
  if (getEncipheredInt(store, keys::kFirstGame) == 1) return;

  // Item 0 is saved as 3461 + 1 * 0 = 3461.
  const int firstItem = kDecorationCode.encode(0);
  setEncipheredInt(store, keys::kIQ, 0);
  setEncipheredInt(store, keys::kHintss, kHintsCode.encode(0));
  setEncipheredInt(store, keys::kFirstGame, 1);
  setEncipheredInt(store, keys::decorationKey(keys::kBackgrounds, 0), firstItem);
  setEncipheredInt(store, keys::decorationKey(keys::kCardFaces, 0), firstItem);
  setEncipheredInt(store, keys::kZsNowUsed, firstItem);
  setEncipheredInt(store, keys::kZsCardUsed, firstItem);
}

}  // namespace settings

/*
 * Saves integers and texts through UserEncrytionUtil, always under the one key from settingsKey,
 * with an integer travelling as its decimal text.
 */
#include "shell/settings/EncipheredSettings.h"

#include <cstdio>

#include "shell/settings/DecimalText.h"
#include "shell/settings/SettingsKey.h"
#include "shell/settings/UserEncrytionUtil.h"

namespace settings {

void setEncipheredInt(qe::SettingsStore* store, std::string_view key, int value) {
  char text[64] = {};
  std::snprintf(text, sizeof text, "%d", value);
  UserEncrytionUtil::setStringForKey(store, key, text, settingsKey());
}

int getEncipheredInt(qe::SettingsStore* store, std::string_view key) {
  // A missing entry or a null store yields empty text, which parses to 0, so a caller cannot tell
  // an absent number from a saved 0.
  return leadingDecimal(UserEncrytionUtil::getStringForKey(store, key, settingsKey()));
}

void setEncipheredText(qe::SettingsStore* store, std::string_view key, std::string_view value) {
  UserEncrytionUtil::setStringForKey(store, key, value, settingsKey());
}

std::string getEncipheredText(qe::SettingsStore* store, std::string_view key) {
  return UserEncrytionUtil::getStringForKey(store, key, settingsKey());
}

}  // namespace settings

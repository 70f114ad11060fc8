/*
 * Passes names and values through transformText in both directions. The same name and key always
 * give the same enciphered name, which is how a read finds what a write stored.
 */
#include "shell/settings/UserEncrytionUtil.h"

#include "engine/store/SettingsStore.h"
#include "shell/settings/SettingsCipher.h"

void UserEncrytionUtil::setStringForKey(qe::SettingsStore* store, std::string_view key,
                                        std::string_view value, std::string_view settingsKey) {
  if (!store) return;
  // A zero byte in the value would not survive: it is stored as its key byte and reads back as
  // that.
  store->setString(settings::transformText(key, settingsKey),
                   settings::transformText(value, settingsKey));
  // A failed flush keeps the entry in memory; the next enciphered write flushes it again.
  store->flush();
}

std::string UserEncrytionUtil::getStringForKey(qe::SettingsStore* store, std::string_view key,
                                               std::string_view settingsKey) {
  if (!store) return {};
  return settings::transformText(store->getString(settings::transformText(key, settingsKey)),
                                 settingsKey);
}

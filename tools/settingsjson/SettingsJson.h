#pragma once
// Saved settings as one JSON object: every entry under its plain name, its value as the game
// reads it (enciphered names and values deciphered, offset-coded counters decoded), keys in
// name order, all on one line. `qarnel-tool settings` and `qarnel --script`'s "settings" print
// it.

#include <string>

#include "engine/store/SettingsFormat.h"

namespace settingsjson {

std::string settingsJson(const qe::SettingEntries& entries);

}  // namespace settingsjson

#pragma once
// Saved settings as one JSON object: every entry under its plain name, its value as the game
// reads it (enciphered names and values deciphered, offset-coded counters decoded), keys in
// name order. `qarnel-tool settings` and `qarnel --script`'s "settings" print it.

#include <string>
#include <string_view>

#include "engine/store/SettingsFormat.h"

namespace settings {

std::string settingsJson(const qe::SettingEntries& entries);

// `text` as a JSON string: quotes, backslashes and control characters escaped; other bytes
// (UTF-8 included) as they are.
std::string jsonString(std::string_view text);

}  // namespace settings

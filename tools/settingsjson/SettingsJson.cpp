#include "tools/settingsjson/SettingsJson.h"

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "shell/settings/DecimalText.h"
#include "shell/settings/KeyCatalog.h"
#include "shell/settings/SettingsCipher.h"
#include "shell/settings/SettingsKey.h"

namespace settingsjson {
namespace {

using settings::KeyInfo;
using settings::KeyStore;

nlohmann::json valueJson(const std::string& name, const qe::SettingValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b;
  if (const int* i = std::get_if<int>(&value)) return *i;
  // Every string entry is enciphered: its text is deciphered, and a number read as the game
  // reads it (leading digits, then the counter's code).
  const std::string text =
      settings::transformText(std::get<std::string>(value), settings::settingsKey());
  const std::optional<KeyInfo> info = settings::describeKey(name);
  if (!info || info->store != KeyStore::EncipheredInt) return text;
  const int saved = settings::leadingDecimal(text);
  return info->code ? info->code->decode(saved) : saved;
}

}  // namespace

std::string settingsJson(const qe::SettingEntries& entries) {
  nlohmann::json out = nlohmann::json::object();  // keys sorted by name
  for (const auto& [storedName, value] : entries) {
    const bool enciphered = std::holds_alternative<std::string>(value);
    const std::string name =
        enciphered ? settings::transformText(storedName, settings::settingsKey()) : storedName;
    out[name] = valueJson(name, value);
  }
  // ASCII only: a damaged or foreign entry can hold any bytes, and the line goes to a terminal.
  return out.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

}  // namespace settingsjson

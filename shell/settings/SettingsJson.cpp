/*
 * Turns the stored entries into one JSON line by recovering each plain name and value, sorting
 * them in a map and joining them. The type of the stored value decides the path: bools and ints
 * are printed directly under their stored names, while strings have both name and value deciphered
 * first.
 */
#include "shell/settings/SettingsJson.h"

#include <cstdio>
#include <map>
#include <optional>

#include "shell/settings/DecimalText.h"
#include "shell/settings/KeyCatalog.h"
#include "shell/settings/SettingsCipher.h"
#include "shell/settings/SettingsKey.h"

namespace settings {
namespace {

std::string valueJson(const std::string& name, const qe::SettingValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  // Every string entry is enciphered: its text is deciphered, and a number read as the game
  // reads it (leading digits, then the counter's code).
  const std::string text = transformText(std::get<std::string>(value), settingsKey());
  const std::optional<KeyInfo> info = describeKey(name);
  // Text entries and unknown names are shown as deciphered strings instead of being forced into a
  // number.
  if (!info || info->store != KeyStore::EncipheredInt) return jsonString(text);
  const int saved = leadingDecimal(text);
  // A "HINTSS" text of "48676" prints as (48676 - 48611) / 13 = 5.
  return std::to_string(info->code ? info->code->decode(saved) : saved);
}

}  // namespace

std::string settingsJson(const qe::SettingEntries& entries) {
  std::map<std::string, std::string> byName;
  for (const auto& [storedName, value] : entries) {
    const bool enciphered = std::holds_alternative<std::string>(value);
    const std::string name = enciphered ? transformText(storedName, settingsKey()) : storedName;
    // Should two stored names come to the same plain name, the later entry replaces the earlier
    // one.
    byName[name] = valueJson(name, value);
  }
  std::string out = "{";
  const char* separator = "";
  for (const auto& [name, json] : byName) {
    out.append(separator).append(jsonString(name)).append(": ").append(json);
    separator = ", ";
  }
  return out + "}";
}

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes would be negative and pass the control character test
    // below without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      char escaped[8] = {};
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace settings

#pragma once
// Enciphered string entries: both the key name and the value go through the settings
// transform before they reach the store, so neither can be read or edited in the saved file.

#include <string>
#include <string_view>

namespace qe {
class SettingsStore;
}

class UserEncrytionUtil {
 public:
  // Writes the enciphered entry and flushes the store at once. A null store does nothing.
  static void setStringForKey(qe::SettingsStore* store, std::string_view key,
                              std::string_view value, std::string_view settingsKey);
  // The deciphered value, or empty when missing. A null store returns empty.
  static std::string getStringForKey(qe::SettingsStore* store, std::string_view key,
                                     std::string_view settingsKey);
};

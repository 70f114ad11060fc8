/*
 * Picks the settings path from two environment variables, with the choice kept apart from reading
 * them.
 */
#include "engine/store/DefaultSettingsPath.h"

#include <cstdlib>

namespace qe {

std::filesystem::path settingsPathFrom(const char* xdgDataHome, const char* home) {
  std::filesystem::path dataHome;
  // The null check comes first because a path cannot be built from null; an empty value fails
  // is_absolute.
  if (xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
    dataHome = xdgDataHome;
  } else if (home && std::filesystem::path(home).is_absolute()) {
    dataHome = std::filesystem::path(home) / ".local" / "share";
  } else {
    return {};
  }
  return dataHome / "qarnel" / kSettingsFileName;
}

std::filesystem::path defaultSettingsPath() {
  return settingsPathFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace qe

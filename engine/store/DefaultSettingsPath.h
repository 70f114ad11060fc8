#pragma once
// Where the desktop game keeps its settings: $XDG_DATA_HOME/qarnel/settings, or
// ~/.local/share/qarnel/settings when XDG_DATA_HOME is unset, empty or not absolute.

#include <filesystem>

namespace qe {

inline constexpr char kSettingsFileName[] = "settings";

std::filesystem::path defaultSettingsPath();

// The same choice from given variable values (null when unset). With neither usable, the
// result is empty: a store on it reads nothing and every flush reports false.
std::filesystem::path settingsPathFrom(const char* xdgDataHome, const char* home);

}  // namespace qe

#pragma once
// The key enciphering saved settings, fixed at build time (CMake cache variable
// QARNEL_SETTINGS_KEY). Once players have data under it, it must never change.

#include <string_view>

namespace settings {

std::string_view settingsKey();

}  // namespace settings

/*
 * Exposes the build's key as a view that stays valid for the whole run, and stops compilation
 * unless it has 13 characters.
 */
#include "shell/settings/SettingsKey.h"

#ifndef QARNEL_SETTINGS_KEY
#error "QARNEL_SETTINGS_KEY must be defined by the build"
#endif

namespace settings {
namespace {

constexpr std::string_view kKey = QARNEL_SETTINGS_KEY;
static_assert(kKey.size() == 13, "the settings key has 13 characters");

}  // namespace

std::string_view settingsKey() { return kKey; }

}  // namespace settings

#pragma once
// How each saved key is kept: which store, whether its number is offset-coded, and the values
// the game can hold in it. Tools that read or edit a player's settings go through this, so
// they decode and write exactly as the game does.

#include <optional>
#include <string_view>

#include "shell/settings/OffsetCoding.h"

namespace settings {

enum class KeyStore { PlainBool, PlainInt, EncipheredInt, EncipheredText };

struct KeyInfo {
  KeyStore store = KeyStore::PlainInt;
  const OffsetCode* code = nullptr;  // the counter's code; null when saved as the number itself
  int min = 0;                       // the numbers (before coding) the key can hold
  int max = 0;
};

// What the game saves under the plain key name `name`, run-time names ("LEVELSTARS12",
// "ZSMENU0103", ...) included; nothing for a name the game never saves.
std::optional<KeyInfo> describeKey(std::string_view name);

}  // namespace settings

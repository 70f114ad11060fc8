#pragma once
// Enciphered integers and texts under the game's settings key: what MainScene's and
// CardSprite's setIntegerForKey / getIntegerForKey and MainScene's setStringForKey /
// getStringForKey call with the engine's store. Every write flushes at once; a missing
// entry reads 0 or empty; a null store writes nothing and reads 0 or empty.

#include <string>
#include <string_view>

namespace qe {
class SettingsStore;
}

namespace settings {

// Saves value as its "%d" text.
void setEncipheredInt(qe::SettingsStore* store, std::string_view key, int value);
// The saved text's leading decimal number (see leadingDecimal): 0 when missing or not a number.
int getEncipheredInt(qe::SettingsStore* store, std::string_view key);

void setEncipheredText(qe::SettingsStore* store, std::string_view key, std::string_view value);
std::string getEncipheredText(qe::SettingsStore* store, std::string_view key);

}  // namespace settings

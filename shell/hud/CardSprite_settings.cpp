// CardSprite's enciphered settings (the card face in use is read through them).

#include "board/CardSprite.h"
#include "engine/Director.h"
#include "shell/settings/EncipheredSettings.h"

namespace {
qe::SettingsStore* gameStore() {
  qe::Director* director = qe::Director::getInstance();
  return director ? director->getSettingsStore() : nullptr;
}
}  // namespace

void CardSprite::setIntegerForKey(const char* key, int value) {
  settings::setEncipheredInt(gameStore(), key, value);
}

int CardSprite::getIntegerForKey(const char* key) {
  return settings::getEncipheredInt(gameStore(), key);
}

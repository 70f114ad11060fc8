// MainScene's enciphered settings: every integer that carries value for the player goes
// through these, under the game's settings key, and is flushed at once.

#include "app/MainScene.h"
#include "engine/Director.h"
#include "shell/settings/EncipheredSettings.h"

namespace {
qe::SettingsStore* gameStore() {
  qe::Director* director = qe::Director::getInstance();
  return director ? director->getSettingsStore() : nullptr;
}
}  // namespace

void MainScene::setIntegerForKey(const char* key, int value) {
  settings::setEncipheredInt(gameStore(), key, value);
}

int MainScene::getIntegerForKey(const char* key) {
  return settings::getEncipheredInt(gameStore(), key);
}

void MainScene::setStringForKey(const char* key, const std::string& value) {
  settings::setEncipheredText(gameStore(), key, value);
}

std::string MainScene::getStringForKey(const char* key) {
  return settings::getEncipheredText(gameStore(), key);
}

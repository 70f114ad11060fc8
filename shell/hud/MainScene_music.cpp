// The level music: four tracks, one chosen for each level.

#include <string>

#include "app/MainScene.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"

void MainScene::changebackm(int k) {
  if (k < 1 || k > 4) return;
  music.track = k;
  music.file = "game" + std::to_string(k) + ".mp3";
  qe::Director::getInstance()->getAudioEngine().preloadBackgroundMusic(music.file);
}

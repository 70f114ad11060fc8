/*
 * Turns bare file names into full paths and hands them to the backend, keeping only the name of
 * the current track and the two volumes.
 */
#include "engine/AudioEngine.h"

#include <algorithm>

#include "engine/Backend.h"
#include "engine/FileLocator.h"

namespace qe {

AudioEngine::AudioEngine(Backend& backend, const FileLocator& locator)
    : backend_(backend), locator_(locator) {}

std::string AudioEngine::resolve(std::string_view file) const {
  return locator_.pathForBackend(file);
}

void AudioEngine::preloadBackgroundMusic(std::string_view file) {
  backend_.preloadMusic(resolve(file));
}

void AudioEngine::playBackgroundMusic(std::string_view file, bool loop) {
  // Keeps the bare name, not the path. A track that does not loop still counts as playing after
  // its end, until stopBackgroundMusic clears the name.
  currentMusic_ = std::string(file);
  backend_.playMusic(resolve(file), loop);
}

void AudioEngine::stopBackgroundMusic() {
  currentMusic_.clear();
  backend_.stopMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  // The clamped value is stored too: after 1.5 the getter returns 1.
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  backend_.setMusicVolume(musicVolume_);
}

void AudioEngine::preloadEffect(std::string_view file) { backend_.preloadEffect(resolve(file)); }

void AudioEngine::playEffect(std::string_view file) { backend_.playEffect(resolve(file)); }

void AudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  backend_.setEffectsVolume(effectsVolume_);
}

}  // namespace qe

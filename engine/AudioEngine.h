#pragma once
// Background music (one track at a time, usually looping) and sound effects. Files are named by
// their bare names and resolved through the file locator; the backend does the playing.

#include <string>
#include <string_view>

namespace qe {

class Backend;
class FileLocator;

class AudioEngine {
 public:
  AudioEngine(Backend& backend, const FileLocator& locator);

  void preloadBackgroundMusic(std::string_view file);
  void playBackgroundMusic(std::string_view file, bool loop = true);
  void stopBackgroundMusic();
  bool isBackgroundMusicPlaying() const { return !currentMusic_.empty(); }
  const std::string& currentBackgroundMusic() const { return currentMusic_; }  // bare name
  void setBackgroundMusicVolume(float volume);  // clamped to 0..1
  float getBackgroundMusicVolume() const { return musicVolume_; }

  void preloadEffect(std::string_view file);
  void playEffect(std::string_view file);
  void setEffectsVolume(float volume);  // clamped to 0..1
  float getEffectsVolume() const { return effectsVolume_; }

 private:
  // The full path, or a missing one when no folder holds it (the backend then reports it).
  std::string resolve(std::string_view file) const;

  Backend& backend_;
  const FileLocator& locator_;
  std::string currentMusic_;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
};

}  // namespace qe

#pragma once
// Music and sound effects through SDL_mixer. With no sound device the game runs silent: that
// is said once, and every call still succeeds.

#include <map>
#include <string>

#include "engine/sdl/SdlHandles.h"

namespace qe::sdl {

class Audio {
 public:
  Audio(Reporter& reporter, bool enabled);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool available() const { return open_; }
  void preloadMusic(const std::string& file);
  void playMusic(const std::string& file, bool loop);
  void stopMusic();
  void setMusicVolume(float volume);
  void preloadEffect(const std::string& file);
  void playEffect(const std::string& file);
  void setEffectsVolume(float volume);

 private:
  Mix_Music* music(const std::string& file);
  Mix_Chunk* effect(const std::string& file);
  template <class T, class Load>
  T* cached(std::map<std::string, Owned<T>>& cache, const std::string& file, Load load,
            const char* kind);

  Reporter& reporter_;
  bool subsystem_ = false;
  bool open_ = false;
  int musicVolume_ = MIX_MAX_VOLUME;
  const MixerLibrary* mix_ = nullptr;  // set while the sound subsystem is up
  std::map<std::string, Owned<Mix_Music>> music_;
  std::map<std::string, Owned<Mix_Chunk>> effects_;
};

}  // namespace qe::sdl

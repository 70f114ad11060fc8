#include "engine/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

namespace qe::sdl {
namespace {

int mixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

Audio::Audio(Reporter& reporter, bool enabled) : reporter_(reporter) {
  if (!enabled) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reporter_.say(std::string("no sound device, running silent: ") + SDL_GetError());
    return;
  }
  subsystem_ = true;
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    reporter_.say(std::string("no sound device, running silent: ") + Mix_GetError());
    return;
  }
  open_ = true;
  Mix_AllocateChannels(16);
}

Audio::~Audio() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  effects_.clear();
  music_.clear();
  if (open_) Mix_CloseAudio();
  if (subsystem_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

Mix_Music* Audio::music(const std::string& file) {
  if (!open_) return nullptr;
  auto it = music_.find(file);
  if (it == music_.end()) {
    Owned<Mix_Music> loaded(Mix_LoadMUS(file.c_str()));
    if (!loaded) reporter_.once("music:" + file, "cannot load music \"" + file + "\": " + Mix_GetError());
    it = music_.emplace(file, std::move(loaded)).first;
  }
  return it->second.get();
}

Mix_Chunk* Audio::effect(const std::string& file) {
  if (!open_) return nullptr;
  auto it = effects_.find(file);
  if (it == effects_.end()) {
    Owned<Mix_Chunk> loaded(Mix_LoadWAV(file.c_str()));
    if (!loaded) reporter_.once("effect:" + file, "cannot load sound \"" + file + "\": " + Mix_GetError());
    it = effects_.emplace(file, std::move(loaded)).first;
  }
  return it->second.get();
}

void Audio::preloadMusic(const std::string& file) { music(file); }

void Audio::playMusic(const std::string& file, bool loop) {
  if (Mix_Music* m = music(file)) {
    Mix_VolumeMusic(musicVolume_);
    Mix_PlayMusic(m, loop ? -1 : 0);  // 0: play once
  }
}

void Audio::stopMusic() {
  if (open_) Mix_HaltMusic();
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = mixerVolume(volume);
  if (open_) Mix_VolumeMusic(musicVolume_);
}

void Audio::preloadEffect(const std::string& file) { effect(file); }

void Audio::playEffect(const std::string& file) {
  if (Mix_Chunk* c = effect(file)) Mix_PlayChannel(-1, c, 0);
}

void Audio::setEffectsVolume(float volume) {
  if (open_) Mix_Volume(-1, mixerVolume(volume));
}

}  // namespace qe::sdl

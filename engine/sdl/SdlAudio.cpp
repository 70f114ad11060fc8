#include "engine/sdl/SdlAudio.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>

namespace qe::sdl {
namespace {

// While a sound device is looked for, the libraries below SDL_mixer say why each candidate
// failed: libasound prints its configuration errors ("ALSA lib conf.c:...") straight to
// standard error, SDL logs through its own output. Our one line says it better, so both are
// silenced for that moment and set back afterwards.
class QuietSoundLibraries {
 public:
  QuietSoundLibraries() {
    SDL_LogGetOutputFunction(&sdlOutput_, &sdlOutputData_);
    SDL_LogSetOutputFunction(&ignoreSdlLog, nullptr);
    // The library SDL loads for ALSA; loading it again gives the same copy. No ALSA, no noise.
    alsa_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa_) {
      setAlsaHandler_ = reinterpret_cast<SetHandler>(dlsym(alsa_, "snd_lib_error_set_handler"));
    }
    if (setAlsaHandler_) setAlsaHandler_(&ignoreAlsaError);
  }
  ~QuietSoundLibraries() {
    if (setAlsaHandler_) setAlsaHandler_(nullptr);  // null: libasound's own handler again
    if (alsa_) dlclose(alsa_);
    SDL_LogSetOutputFunction(sdlOutput_, sdlOutputData_);
  }
  QuietSoundLibraries(const QuietSoundLibraries&) = delete;
  QuietSoundLibraries& operator=(const QuietSoundLibraries&) = delete;

 private:
  // libasound's snd_lib_error_handler_t and snd_lib_error_set_handler.
  using AlsaHandler = void (*)(const char* file, int line, const char* function, int err,
                               const char* fmt, ...);
  using SetHandler = int (*)(AlsaHandler);
  static void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
  static void ignoreSdlLog(void*, int, SDL_LogPriority, const char*) {}

  SDL_LogOutputFunction sdlOutput_ = nullptr;
  void* sdlOutputData_ = nullptr;
  void* alsa_ = nullptr;
  SetHandler setAlsaHandler_ = nullptr;
};

int mixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

Audio::Audio(Reporter& reporter, bool enabled) : reporter_(reporter) {
  if (!enabled) return;
  std::string failure;
  {
    const QuietSoundLibraries quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failure = SDL_GetError();
    } else {
      subsystem_ = true;
      mix_ = mixerLibrary();
      if (mix_ == nullptr) {
        failure = SDL_GetError();
      } else {
        mix_->Init(MIX_INIT_OGG | MIX_INIT_MP3);
        if (mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
          failure = Mix_GetError();
        } else {
          open_ = true;
        }
      }
    }
  }
  if (!open_) {
    reporter_.say("no sound device, running silent: " + failure);  // SDL's log speaks again
    return;
  }
  mix_->AllocateChannels(16);
}

Audio::~Audio() {
  if (open_) {
    mix_->HaltChannel(-1);
    mix_->HaltMusic();
  }
  effects_.clear();
  music_.clear();
  if (open_) mix_->CloseAudio();
  if (subsystem_) {
    if (mix_) mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

// Loads `file` once; a failure is reported once and remembered (as null) too.
template <class T, class Load>
T* Audio::cached(std::map<std::string, Owned<T>>& cache, const std::string& file, Load load,
                 const char* kind) {
  if (!open_) return nullptr;
  auto it = cache.find(file);
  if (it == cache.end()) {
    Owned<T> loaded(load(file.c_str()));
    if (!loaded) {
      reporter_.once(std::string(kind) + ":" + file,
                     "cannot load " + std::string(kind) + " \"" + file + "\": " + Mix_GetError());
    }
    it = cache.emplace(file, std::move(loaded)).first;
  }
  return it->second.get();
}

Mix_Music* Audio::music(const std::string& file) {
  return cached(music_, file, [this](const char* f) { return mix_->LoadMUS(f); }, "music");
}

Mix_Chunk* Audio::effect(const std::string& file) {
  return cached(effects_, file, [this](const char* f) { return mix_->LoadWAV(f); }, "sound");
}

void Audio::preloadMusic(const std::string& file) { music(file); }

void Audio::playMusic(const std::string& file, bool loop) {
  if (Mix_Music* m = music(file)) {
    mix_->VolumeMusic(musicVolume_);
    mix_->PlayMusic(m, loop ? -1 : 0);  // 0: play once
  }
}

void Audio::stopMusic() {
  if (open_) mix_->HaltMusic();
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = mixerVolume(volume);
  if (open_) mix_->VolumeMusic(musicVolume_);
}

void Audio::preloadEffect(const std::string& file) { effect(file); }

void Audio::playEffect(const std::string& file) {
  if (Mix_Chunk* c = effect(file)) mix_->PlayChannel(-1, c, 0);
}

void Audio::setEffectsVolume(float volume) {
  if (open_) mix_->Volume(-1, mixerVolume(volume));
}

}  // namespace qe::sdl

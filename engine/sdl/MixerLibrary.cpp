/*
 * Loads SDL_mixer at run time and fills a table of its functions on the first call of
 * mixerLibrary(); later calls share that outcome, so a failed load is not tried again.
 */
#include "engine/sdl/MixerLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

namespace qe::sdl {
namespace {

// Debian's libsdl2-mixer-2.0-0, the package the build's SDL_mixer headers come from.
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// F is deduced from the table's field, so the symbol is cast to that field's own type. `missing`
// keeps the first name not found.
template <class F>
bool find(void* library, const char* name, F& into, std::string& missing) {
  into = reinterpret_cast<F>(dlsym(library, name));
  if (!into && missing.empty()) missing = name;
  return into != nullptr;
}

struct Loaded {
  MixerLibrary api{};
  bool ok = false;
  std::string why;

  Loaded() {
    // Kept for the whole process: SDL_mixer's threads may outlive any one backend.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      // dlerror() clears its message once read, so one call serves both the test and the text.
      const char* error = dlerror();
      why = std::string("cannot load ") + kLibrary + ": " + (error ? error : "unknown error");
      return;
    }
    std::string missing;
    find(library, "Mix_Init", api.Init, missing);
    find(library, "Mix_Quit", api.Quit, missing);
    find(library, "Mix_OpenAudio", api.OpenAudio, missing);
    find(library, "Mix_CloseAudio", api.CloseAudio, missing);
    find(library, "Mix_AllocateChannels", api.AllocateChannels, missing);
    find(library, "Mix_HaltChannel", api.HaltChannel, missing);
    find(library, "Mix_HaltMusic", api.HaltMusic, missing);
    find(library, "Mix_LoadMUS", api.LoadMUS, missing);
    find(library, "Mix_LoadWAV", api.LoadWAV, missing);
    find(library, "Mix_FreeMusic", api.FreeMusic, missing);
    find(library, "Mix_FreeChunk", api.FreeChunk, missing);
    find(library, "Mix_VolumeMusic", api.VolumeMusic, missing);
    find(library, "Mix_PlayMusic", api.PlayMusic, missing);
    find(library, "Mix_PlayChannel", api.PlayChannel, missing);
    find(library, "Mix_Volume", api.Volume, missing);
    // One absent function rejects the whole table, so callers need not test its entries one by
    // one.
    if (!missing.empty()) {
      why = std::string(kLibrary) + " has no " + missing;
      return;
    }
    ok = true;
  }
};

}  // namespace

const MixerLibrary* mixerLibrary() {
  // Concurrent first calls wait here for a single load.
  static const Loaded loaded;
  if (!loaded.ok) {
    // Set on every failing call, since SDL keeps its error per thread and later errors overwrite
    // it.
    SDL_SetError("%s", loaded.why.c_str());
    return nullptr;
  }
  return &loaded.api;
}

}  // namespace qe::sdl

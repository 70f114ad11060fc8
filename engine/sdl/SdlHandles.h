#pragma once
// Owning handles for SDL objects, and the reporter that tells the player about a problem
// once instead of every frame.

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/sdl/MixerLibrary.h"

namespace qe::sdl {

struct SdlDeleter {
  void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
  void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
  void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
  void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
  void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
  // Sounds exist only once SDL_mixer is loaded.
  void operator()(Mix_Music* p) const { mixerLibrary()->FreeMusic(p); }
  void operator()(Mix_Chunk* p) const { mixerLibrary()->FreeChunk(p); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

class Reporter {
 public:
  explicit Reporter(std::function<void(const std::string&)> log) : log_(std::move(log)) {}
  void say(const std::string& message) const {
    if (log_) {
      log_(message);
    } else {
      SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", message.c_str());
    }
  }
  // Says `message` only the first time `key` is seen.
  void once(const std::string& key, const std::string& message) {
    if (reported_.insert(key).second) say(message);
  }

 private:
  std::function<void(const std::string&)> log_;
  std::set<std::string> reported_;
};

}  // namespace qe::sdl

#pragma once
// Helpers for tests that run the SDL backend with no display: drivers pinned for identical
// pixels on every machine, scratch folders, PNG files written and read back.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/SdlBackend.h"

namespace qe::sdltest {

// No window system, the software renderer, a sound driver that plays into nothing.
inline void useHeadlessDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A 108 x 192 frame in a window `windowScale` its size, on the virtual clock, silent, logging
// nowhere (a test that reads the log sets its own).
inline SdlBackendOptions quietOptions(const std::filesystem::path& writable, float windowScale = 1) {
  SdlBackendOptions o;
  o.frame = {108, 192};
  o.windowScale = windowScale;
  o.virtualClock = true;
  o.audio = false;
  o.writableFolder = writable;
  o.log = [](const std::string&) {};
  return o;
}

// A fresh empty folder under the system's temporary folder, removed at destruction.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name) {
    path_ = std::filesystem::temp_directory_path() /
            ("qarnel-" + name + "-" + std::to_string(SDL_GetPerformanceCounter()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& file) const { return path_ / file; }

 private:
  std::filesystem::path path_;
};

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// A PNG read back as 32-bit pixels.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& png) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return;
    surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
  }
  ~Picture() { SDL_FreeSurface(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }
  Rgba at(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Pixels in [x0, x1) x [y0, y1) that are not black.
  int litPixels(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Rgba c = at(x, y);
        if (c.r + c.g + c.b > 0) ++n;
      }
    }
    return n;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Writes a w x h PNG of one colour (SDL must be initialised, as it is while a backend lives).
inline void writeSolidPng(const std::filesystem::path& file, int w, int h, Rgba c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                                       static_cast<Uint8>(c.b), static_cast<Uint8>(c.a)));
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

// A font every build machine has (the game's fonts come with its assets).
inline std::string testFont() {
  for (const char* f : {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
    if (std::filesystem::exists(f)) return f;
  }
  return {};
}

}  // namespace qe::sdltest

// The cost of one frame of the desktop backend: 200 tinted, scaled, rotated sprites and 30
// cached labels on a 1080 x 1920 frame, with the OpenGL renderer (offscreen, Mesa) and with
// the software renderer; and the same frame in a half-size window, as the qarnel window shows
// it on a 1080p screen. Real time is the frame as the player waits for it, up to the GL
// renderer's finish; CPU is this thread.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/sdl/SdlBackend.h"

namespace {

constexpr int kSprites = 200;
constexpr int kLabels = 30;

const char* findFont() {
  for (const char* f : {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
    if (std::filesystem::exists(f)) return f;
  }
  return "";
}

// A card-sized picture with some alpha, written once per run.
std::string cardPng() {
  const auto file = std::filesystem::temp_directory_path() / "qarnel-bench-card.png";
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 220, 300, 32, SDL_PIXELFORMAT_ABGR8888);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const bool edge = x < 6 || y < 6 || x >= s->w - 6 || y >= s->h - 6;
      row[x] = edge ? 0x80FFFFFFu : 0xFFE0C090u;
    }
  }
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
  return file.string();
}

qe::Quad turnedQuad(qe::Vec2 centre, float w, float h, float degrees) {
  const float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
  const qe::Vec2 local[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
  qe::Quad q;
  for (int i = 0; i < 4; ++i) {
    q.corners[i] = {centre.x + local[i].x * c + local[i].y * s,
                    centre.y - local[i].x * s + local[i].y * c};
  }
  return q;
}

std::unique_ptr<qe::SdlBackend> makeBackend(const char* renderDriver, float windowScale,
                                            std::vector<std::filesystem::path> folders = {}) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (renderDriver) {
    setenv("SDL_RENDER_DRIVER", renderDriver, 1);
  } else {
    unsetenv("SDL_RENDER_DRIVER");
  }
  qe::SdlBackendOptions o;
  o.resourceFolders = std::move(folders);
  o.frame = {1080, 1920};
  o.windowScale = windowScale;
  o.virtualClock = true;
  o.audio = false;
  o.writableFolder = std::filesystem::temp_directory_path() / "qarnel-bench";
  o.log = [](const std::string&) {};
  return qe::SdlBackend::create(o);
}

// The GL renderer queues its work, and a present may return before the rasteriser has drawn
// the frame: wait for it, so the time is the frame's whole cost.
void finishRendering() {
  if (SDL_GL_GetCurrentContext() == nullptr) return;  // software: done when present returns
  using Finish = void (*)();
  // Asked each time: a renderer made after SDL restarted may come from a reloaded library.
  const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
  if (finish) finish();
}

// Backend calls only: what the renderer costs.
void frame(benchmark::State& state, const char* renderDriver, float windowScale) {
  auto backend = makeBackend(renderDriver, windowScale);
  if (!backend) {
    state.SkipWithError("no renderer");
    return;
  }
  state.SetLabel(backend->rendererName());
  const qe::TextureInfo card = backend->loadTexture(cardPng());
  std::vector<qe::TextImage> labels;
  qe::TextStyle style;
  style.fontFile = findFont();
  style.fontSize = 48;
  for (int i = 0; i < kLabels; ++i) {
    labels.push_back(backend->renderText("Level " + std::to_string(i + 1), style));
  }

  int tick = 0;
  for (auto _ : state) {
    backend->beginFrame(1, 1, {0, 0});
    for (int i = 0; i < kSprites; ++i) {
      const qe::Vec2 c(static_cast<float>(80 + (i % 10) * 100), static_cast<float>(100 + (i / 10) * 90));
      const auto shade = static_cast<std::uint8_t>(155 + (i * 7) % 100);
      backend->drawQuad(card.id, turnedQuad(c, 180 * 0.8f, 250 * 0.8f, static_cast<float>((i + tick) % 360)),
                        {shade, 255, shade, 230});
    }
    for (int i = 0; i < kLabels; ++i) {
      const qe::TextImage& l = labels[static_cast<std::size_t>(i)];
      backend->drawQuad(l.id, turnedQuad({540, 60.0f + static_cast<float>(i) * 60}, l.size.width, l.size.height, 0),
                        {62, 68, 84, 255});
    }
    backend->endFrame();
    finishRendering();
    ++tick;
  }
}

// The same frame as a scene run by the director: node transforms, cascaded colours and the
// cached labels on top of the renderer.
void sceneFrame(benchmark::State& state, const char* renderDriver, float windowScale) {
  const std::string card = cardPng();
  auto backend = makeBackend(renderDriver, windowScale,
                             {std::filesystem::path(card).parent_path()});
  if (!backend) {
    state.SkipWithError("no renderer");
    return;
  }
  state.SetLabel(backend->rendererName());
  qe::Director* director = qe::Director::reset(*backend);
  director->setDesignResolutionSize(1080, 1920, qe::ResolutionPolicy::ShowAll);
  auto scene = qe::Scene::create();
  std::vector<qe::Sprite*> sprites;
  for (int i = 0; i < kSprites; ++i) {
    auto s = qe::Sprite::create(std::filesystem::path(card).filename().string());
    s->setPosition(static_cast<float>(80 + (i % 10) * 100), static_cast<float>(100 + (i / 10) * 90));
    s->setScale(0.8f);
    s->setColor({static_cast<std::uint8_t>(155 + (i * 7) % 100), 255, 200});
    s->setOpacity(230);
    sprites.push_back(s.get());
    scene->addChild(s);
  }
  std::vector<qe::Label*> labels;
  for (int i = 0; i < kLabels; ++i) {
    auto l = qe::Label::createWithTTF("Level " + std::to_string(i + 1), findFont(), 48);
    l->setTextColor({62, 68, 84, 255});
    l->setPosition(540, 60.0f + static_cast<float>(i) * 60);
    labels.push_back(l.get());
    scene->addChild(l);
  }
  director->runWithScene(scene);
  int tick = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      sprites[i]->setRotation(static_cast<float>((static_cast<int>(i) + tick) % 360));
    }
    director->mainLoop(1.0f / 60);
    finishRendering();
    ++tick;
  }
  qe::Director::destroy();
}

}  // namespace

BENCHMARK_CAPTURE(sceneFrame, gl_1080x1920, nullptr, 1.0f)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(sceneFrame, gl_window_540x960, nullptr, 0.5f)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(sceneFrame, software_1080x1920, "software", 1.0f)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(frame, gl_1080x1920, nullptr, 1.0f)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(frame, gl_window_540x960, nullptr, 0.5f)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(frame, software_1080x1920, "software", 1.0f)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(frame, software_window_540x960, "software", 0.5f)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();

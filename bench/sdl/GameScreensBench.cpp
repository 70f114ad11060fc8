// What the game's own screens cost to draw on the desktop backend: the title screen, level
// select, a level in play and a won level with its rings pulsing behind the board, each reached
// as a player reaches it (taps and a swipe on the virtual clock) in a 1080 x 1920 window, then
// drawn again in full every frame (nothing is left out because it did not change).
//
// A frame's time runs from beginFrame to the end of the present, then waits for the GL renderer
// to finish (glFinish), so what the rasteriser does is counted. Every screen prints the minimum
// and median milliseconds per frame, the CPU time of every thread per frame, and with
// --pixels where its pixels go as the scene asks for them (before the backend leaves out what
// cannot show): the pixels each picture's quads cover on screen after clipping, and the
// frame's total over the window's size (overdraw).
//
//   bench_game_screens [--frames N] [--screen title|select|level|win|all] [--shots DIR]
//                      [--pixels]
//
// SDL_VIDEODRIVER picks the window: x11 under Xvfb, offscreen without a display. The X screen
// must hold the whole window, or the present copies only the part on it:
//   xvfb-run -a -s "-screen 0 1200x2000x24" env SDL_VIDEODRIVER=x11 bench_game_screens
// SDL_RENDER_DRIVER=software measures the software renderer instead; LP_NUM_THREADS fixes how
// many threads llvmpipe rasterises with (all cores by default).

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/MainScene.h"
#include "bench/ReturningPlayer.h"
#include "app/desktop/AssetFolders.h"
#include "board/Random.h"
#include "engine/Director.h"
#include "engine/ForwardingBackend.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/store/MemoryMedium.h"
#include "engine/store/SettingsStore.h"
#include "host/FakeHost.h"
#include "app/LevelLauncher.h"
#include "shell/host/HostBridge.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60;

// The pixel size in a PNG's header (0 x 0 for anything else).
std::array<int, 2> pngPixelSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char h[24] = {};
  if (!in.read(reinterpret_cast<char*>(h), sizeof h) || h[1] != 'P' || h[2] != 'N') return {0, 0};
  auto be = [&](int at) {
    return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
  };
  return {be(16), be(20)};
}

// Area of a convex polygon clipped to an axis-aligned rectangle (Sutherland-Hodgman).
double clippedArea(std::vector<qe::Vec2> poly, float x0, float y0, float x1, float y1) {
  auto clip = [&](auto inside, auto cross) {
    std::vector<qe::Vec2> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const qe::Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
      const bool ia = inside(a), ib = inside(b);
      if (ia) out.push_back(a);
      if (ia != ib) out.push_back(cross(a, b));
    }
    poly = std::move(out);
  };
  auto atX = [](qe::Vec2 a, qe::Vec2 b, float x) {
    const float t = (x - a.x) / (b.x - a.x);
    return qe::Vec2(x, a.y + t * (b.y - a.y));
  };
  auto atY = [](qe::Vec2 a, qe::Vec2 b, float y) {
    const float t = (y - a.y) / (b.y - a.y);
    return qe::Vec2(a.x + t * (b.x - a.x), y);
  };
  clip([&](qe::Vec2 p) { return p.x >= x0; }, [&](qe::Vec2 a, qe::Vec2 b) { return atX(a, b, x0); });
  clip([&](qe::Vec2 p) { return p.x <= x1; }, [&](qe::Vec2 a, qe::Vec2 b) { return atX(a, b, x1); });
  clip([&](qe::Vec2 p) { return p.y >= y0; }, [&](qe::Vec2 a, qe::Vec2 b) { return atY(a, b, y0); });
  clip([&](qe::Vec2 p) { return p.y <= y1; }, [&](qe::Vec2 a, qe::Vec2 b) { return atY(a, b, y1); });
  double twice = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const qe::Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    twice += static_cast<double>(a.x) * static_cast<double>(b.y) -
             static_cast<double>(b.x) * static_cast<double>(a.y);
  }
  return std::abs(twice) / 2;
}

// CPU time of the whole process (llvmpipe's rasteriser threads included), in ms: less swayed
// by other work on the machine than the time a frame takes.
double processCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

// In front of the SDL backend: feeds the session's touches, draws only the frames measured
// (each in full), times them and counts the pixels each picture covers.
class TimedFrames final : public qe::ForwardingBackend {
 public:
  explicit TimedFrames(qe::SdlBackend& real) : ForwardingBackend(real), sdl_(real) {}

  struct PictureStats {
    double pixels = 0;  // window pixels covered, summed over the frames measured
    int quads = 0;
    std::array<int, 2> texels{0, 0};
    qe::Size drawnAt;  // the last quad's size on screen
  };

  bool measuring = false;
  bool countPixels = false;
  std::vector<double> frameMs;
  std::map<std::string, PictureStats> pictures;
  int framesCounted = 0;

  void queueTouch(qe::TouchPhase phase, qe::Vec2 design) {
    const qe::Vec2 f = qe::Director::getInstance()->designToFrame(design);
    touches_.push_back({0, phase, f});
  }
  bool touchesPending() const { return !touches_.empty(); }

  qe::InputBatch pollInput() override {
    qe::InputBatch batch = real_.pollInput();
    batch.appEvents.erase(std::remove(batch.appEvents.begin(), batch.appEvents.end(),
                                      qe::AppEvent::EnterBackground),
                          batch.appEvents.end());
    if (!touches_.empty()) {  // one touch event per frame, as a finger gives them
      batch.touches.push_back(touches_.front());
      touches_.pop_front();
    }
    return batch;
  }

  qe::TextureInfo loadTexture(const std::string& fullPath) override {
    const qe::TextureInfo info = real_.loadTexture(fullPath);
    names_[info.id] = std::filesystem::path(fullPath).filename().string();
    texels_[info.id] = pngPixelSize(fullPath);
    return info;
  }
  qe::TextImage renderText(std::string_view utf8, const qe::TextStyle& style) override {
    const qe::TextImage image = real_.renderText(utf8, style);
    names_[image.id] = "(text)";
    return image;
  }

  void beginFrame(float scaleX, float scaleY, qe::Vec2 offset) override {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    offset_ = offset;
    clips_.clear();
    if (!measuring) return;
    start_ = Clock::now();
    real_.beginFrame(scaleX, scaleY, offset);
  }
  void drawQuad(qe::TextureId texture, const qe::Quad& quad, qe::Color4B tint) override {
    if (!measuring) return;
    if (countPixels) count(texture, quad, tint);
    real_.drawQuad(texture, quad, tint);
  }
  void pushClip(const qe::Rect& r) override {
    qe::Rect both = r;
    if (!clips_.empty()) {
      const qe::Rect& o = clips_.back();
      const float x0 = std::max(r.minX(), o.minX()), x1 = std::min(r.maxX(), o.maxX());
      const float y0 = std::max(r.minY(), o.minY()), y1 = std::min(r.maxY(), o.maxY());
      both = qe::Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    clips_.push_back(both);
    if (measuring) real_.pushClip(r);
  }
  void popClip() override {
    if (!clips_.empty()) clips_.pop_back();
    if (measuring) real_.popClip();
  }
  void endFrame() override {
    if (!measuring) return;
    real_.endFrame();
    finishRendering();
    frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start_).count());
    if (countPixels) ++framesCounted;
  }
  // Every frame measured is drawn in full; the others are not drawn at all.
  bool mayKeepLastFrame() const override { return false; }

 private:
  // The GL renderer queues its work: wait until the rasteriser has drawn the frame.
  static void finishRendering() {
    if (SDL_GL_GetCurrentContext() == nullptr) return;  // software: done when present returns
    using Finish = void (*)();
    // Asked each time: a renderer made after SDL restarted may come from a reloaded library.
  const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (finish) finish();
  }

  qe::Vec2 toWindow(qe::Vec2 d) const {
    const qe::Size frame = sdl_.frameSize();
    const qe::Size window = sdl_.windowPixelSize();
    const float s = std::min(window.width / frame.width, window.height / frame.height);
    const qe::Vec2 f(d.x * scaleX_ + offset_.x, frame.height - (d.y * scaleY_ + offset_.y));
    return {f.x * s + (window.width - frame.width * s) / 2,
            f.y * s + (window.height - frame.height * s) / 2};
  }

  void count(qe::TextureId texture, const qe::Quad& quad, qe::Color4B tint) {
    if (tint.a == 0) return;
    std::vector<qe::Vec2> poly;
    for (const qe::Vec2& c : quad.corners) poly.push_back(toWindow(c));
    const qe::Size window = sdl_.windowPixelSize();
    float x0 = 0, y0 = 0, x1 = window.width, y1 = window.height;
    if (!clips_.empty()) {
      const qe::Rect& c = clips_.back();
      const qe::Vec2 a = toWindow({c.minX(), c.maxY()}), b = toWindow({c.maxX(), c.minY()});
      x0 = std::max(x0, a.x), y0 = std::max(y0, a.y), x1 = std::min(x1, b.x), y1 = std::min(y1, b.y);
    }
    if (x1 <= x0 || y1 <= y0) return;
    const auto name = names_.find(texture);
    PictureStats& s = pictures[name == names_.end() ? "(colour)" : name->second];
    s.pixels += clippedArea(poly, x0, y0, x1, y1);
    ++s.quads;
    s.texels = texels_[texture];
    s.drawnAt = qe::Size(std::hypot(poly[1].x - poly[0].x, poly[1].y - poly[0].y),
                         std::hypot(poly[3].x - poly[0].x, poly[3].y - poly[0].y));
  }

  qe::SdlBackend& sdl_;
  std::deque<qe::TouchInput> touches_;
  std::map<qe::TextureId, std::string> names_;
  std::map<qe::TextureId, std::array<int, 2>> texels_;
  float scaleX_ = 1, scaleY_ = 1;
  qe::Vec2 offset_;
  std::vector<qe::Rect> clips_;
  Clock::time_point start_;
};

struct Options {
  int frames = 120;
  std::string screen = "all";
  std::filesystem::path shots;
  bool pixels = false;
};

// One game from its start, on a settings store in memory whose player has seen the first-time
// guides, tip pages and notices (so none stands between the screens), with no daily bonus.
class Session {
 public:
  Session(const Options& options, std::function<void(MainScene&)> started)
      : options_(options) {
    qe::SdlBackendOptions o;
    o.frame = {1080, 1920};
    o.windowScale = 1;
    o.virtualClock = true;
    o.audio = false;
    o.resourceFolders = qarnel::desktop::defaultAssetFolders();
    o.writableFolder = std::filesystem::temp_directory_path() / "qarnel-bench-screens";
    o.log = [](const std::string& line) { std::fprintf(stderr, "qarnel: %s\n", line.c_str()); };
    seedRandom(1);  // the logo's colours and every other random draw the same in every run
    backend_ = qe::SdlBackend::create(o);
    if (!backend_) return;
    timed_.emplace(*backend_);
    bench::seenEveryGuideAndTip(store_);
    qe::Director* director = qe::Director::reset(*timed_);
    director->setSettingsStore(&store_);
    host_.setClock([this] { return backend_->now(); });
    hostbridge::setHost(&host_);
    app_.emplace(std::filesystem::path{}, std::move(started));
    director->launch(*app_);
  }
  ~Session() {
    if (!backend_) return;
    qe::Director::destroy();
    app_.reset();
    hostbridge::setHost(nullptr);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool ok() const { return backend_ != nullptr; }
  const char* rendererName() const { return backend_->rendererName(); }

  void advance(double seconds) {
    const long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames; ++i) frame();
  }
  void tap(qe::Vec2 p) {
    timed_->queueTouch(qe::TouchPhase::Began, p);
    timed_->queueTouch(qe::TouchPhase::Ended, p);
    while (timed_->touchesPending()) frame();
  }
  void swipe(qe::Vec2 from, qe::Vec2 to) {
    timed_->queueTouch(qe::TouchPhase::Began, from);
    for (int i = 1; i <= 4; ++i) timed_->queueTouch(qe::TouchPhase::Moved, from + (to - from) * (i / 4.0f));
    timed_->queueTouch(qe::TouchPhase::Ended, to);
    while (timed_->touchesPending()) frame();
  }

  // Draws `options.frames` frames in full as the screen goes on, and prints what they cost.
  void measure(const std::string& screen) {
    TimedFrames& t = *timed_;
    t.frameMs.clear();
    t.pictures.clear();
    t.framesCounted = 0;
    t.measuring = true;
    for (int i = 0; i < 5; ++i) frame();  // the renderer warms up (textures uploaded, shaders)
    t.frameMs.clear();
    t.countPixels = options_.pixels;
    const double cpuBefore = processCpuMs();
    for (int i = 0; i < options_.frames; ++i) frame();
    const double cpuPerFrame = (processCpuMs() - cpuBefore) / options_.frames;
    t.countPixels = false;
    if (!options_.shots.empty()) {
      std::filesystem::create_directories(options_.shots);
      backend_->capture(options_.shots / (screen + ".png"));
    }
    t.measuring = false;
    std::vector<double> ms = t.frameMs;
    std::sort(ms.begin(), ms.end());
    std::printf("%-8s %s %d frames: min %.2f ms, median %.2f ms, p90 %.2f ms per frame; "
                "cpu %.2f ms per frame (every thread, logic included)\n",
                screen.c_str(), rendererName(), static_cast<int>(ms.size()), ms.front(),
                ms[ms.size() / 2], ms[ms.size() * 9 / 10], cpuPerFrame);
    if (options_.pixels) printPixels();
  }

 private:
  void frame() {
    backend_->waitForNextFrame(kFrame);
    qe::Director::getInstance()->mainLoop(static_cast<float>(kFrame));
  }

  void printPixels() const {
    const TimedFrames& t = *timed_;
    const qe::Size window = backend_->windowPixelSize();
    const double windowPixels = static_cast<double>(window.width) * static_cast<double>(window.height);
    const int frames = std::max(1, t.framesCounted);
    std::vector<std::pair<std::string, TimedFrames::PictureStats>> rows(t.pictures.begin(),
                                                                       t.pictures.end());
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return a.second.pixels > b.second.pixels; });
    double total = 0;
    for (const auto& [name, s] : rows) total += s.pixels;
    std::printf("  pixels covered per frame: %.2f x the window (%.0f of %.0f)\n",
                total / frames / windowPixels, total / frames, windowPixels);
    for (const auto& [name, s] : rows) {
      if (s.pixels / frames < windowPixels * 0.005) continue;  // under half a percent
      std::printf("  %6.1f%%  %-24s %5.1f quads  texture %dx%d, last drawn %.0fx%.0f\n",
                  100 * s.pixels / frames / windowPixels, name.c_str(),
                  static_cast<double>(s.quads) / frames, s.texels[0], s.texels[1],
                  static_cast<double>(s.drawnAt.width), static_cast<double>(s.drawnAt.height));
    }
  }

  const Options& options_;
  qe::SettingsStore store_{std::make_unique<qe::MemoryMedium>()};
  host::FakeHost host_;
  std::unique_ptr<qe::SdlBackend> backend_;
  std::optional<TimedFrames> timed_;
  std::optional<AppDelegate> app_;
};

bool wanted(const Options& o, const char* screen) { return o.screen == "all" || o.screen == screen; }

// The machine's load when the run starts: other work on llvmpipe's cores swings the figures.
void printLoad() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  if (in >> one >> five >> fifteen) {
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("load average %s %s %s, LP_NUM_THREADS=%s\n", one.c_str(), five.c_str(),
                fifteen.c_str(), threads ? threads : "(all cores)");
  }
}

int run(const Options& options) {
  printLoad();
  if (wanted(options, "title") || wanted(options, "select") || wanted(options, "win")) {
    // The player's way in: the title screen, classic, the first group, level 1 and its win.
    Session s(options, nullptr);
    if (!s.ok()) return 1;
    s.advance(3);
    if (wanted(options, "title")) s.measure("title");
    s.tap({540, 1060});  // classic: the group menu
    s.advance(1);
    s.tap({540, 1160});  // easy: levels 1 to 40
    s.advance(3);
    if (wanted(options, "select")) s.measure("select");
    if (wanted(options, "win")) {
      s.tap({240, 1350});  // level 1
      s.advance(3);
      s.swipe({540, 1000}, {540, 1300});  // its one move
      s.advance(5);
      s.measure("win");  // the win panel over the board, the rings pulsing behind it
    }
  }
  if (wanted(options, "level")) {
    // A big board in play: level 80 opened at once, its cards settled.
    Session s(options, [](MainScene& scene) {
      scene.putDailyAside();
      levellauncher::Request request;
      request.level = 80;
      levellauncher::open(scene, request);
    });
    if (!s.ok()) return 1;
    s.advance(3);
    s.measure("level");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--frames" && hasValue) {
      options.frames = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--screen" && hasValue) {
      options.screen = argv[++i];
    } else if (a == "--shots" && hasValue) {
      options.shots = argv[++i];
    } else if (a == "--pixels") {
      options.pixels = true;
    } else {
      std::fprintf(stderr,
                   "usage: bench_game_screens [--frames N] [--screen title|select|level|win|all] "
                   "[--shots DIR] [--pixels]\n");
      return 2;
    }
  }
  return run(options);
}

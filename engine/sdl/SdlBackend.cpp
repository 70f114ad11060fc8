#include "engine/sdl/SdlBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/FileLocator.h"
#include "engine/sdl/FrameMapping.h"
#include "engine/sdl/FrameQueue.h"
#include "engine/sdl/ImageDecoder.h"
#include "engine/sdl/PictureShape.h"
#include "engine/sdl/PngWrite.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlText.h"

namespace qe {
namespace {

using sdl::Owned;

// Initialises SDL, SDL_image and SDL_ttf for the backend's lifetime.
struct SdlSession {
  bool ok = false;
  std::string error;
  SdlSession() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      error = SDL_GetError();
      return;
    }
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) {
      error = TTF_GetError();
      return;
    }
    ok = true;
  }
  ~SdlSession() {
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

// The GL driver loaded ahead of the renderer (SDL counts its loads): the renderer's own load
// then finds it in memory. Loading it (Mesa, llvmpipe, LLVM) is most of a GL renderer's
// creation, and needs neither the window nor the game.
struct GlLibrary {
  std::atomic<bool> loaded = false;
  void load() { loaded = SDL_GL_LoadLibrary(nullptr) == 0; }
  ~GlLibrary() {
    if (loaded) SDL_GL_UnloadLibrary();
  }
};

// Whether the renderer to come is likely a GL one: not asked for another, and a video driver
// that has GL.
bool glRendererLikely() {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked && *asked && SDL_strncasecmp(asked, "opengl", 6) != 0) return false;
  const char* video = SDL_GetCurrentVideoDriver();
  return video && SDL_strcmp(video, "dummy") != 0;
}

// Window pixels per frame pixel that make the window about 90% of the usable screen height.
float fitToScreen(Size frame) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return 0.5f;
  const float byHeight = 0.9f * static_cast<float>(usable.h) / frame.height;
  const float byWidth = 0.9f * static_cast<float>(usable.w) / frame.width;
  return std::min({byHeight, byWidth, 1.0f});
}

// 64 x 64 magenta and grey checker: impossible to mistake for a real picture.
Owned<SDL_Surface> placeholderSurface() {
  constexpr int kSize = 64, kSquare = 8;
  Owned<SDL_Surface> s(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return s;
  for (int y = 0; y < kSize; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kSize; ++x) {
      const bool magenta = ((x / kSquare) + (y / kSquare)) % 2 == 0;
      row[x] = magenta ? 0xFFFF00FFu : 0xFF808080u;
    }
  }
  return s;
}

// Workers for the early pictures: the main thread builds the scene and a thread loads the GL
// driver meanwhile, and llvmpipe wants the other cores once drawing starts.
unsigned earlyImageWorkers() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}

KeyCode keyCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_w: return KeyCode::W;
    case SDLK_a: return KeyCode::A;
    case SDLK_s: return KeyCode::S;
    case SDLK_d: return KeyCode::D;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_z: return KeyCode::Z;
    case SDLK_r: return KeyCode::R;
    case SDLK_h: return KeyCode::H;
    case SDLK_q: return KeyCode::Q;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_F11: return KeyCode::F11;
    default: return KeyCode::Unknown;
  }
}

}  // namespace

std::filesystem::path defaultWritableFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / "qarnel";
  }
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "qarnel";
  return std::filesystem::temp_directory_path() / "qarnel";
}

struct SdlBackend::Impl {
  SdlBackendOptions options;
  sdl::Reporter reporter;
  SdlSession session;  // before every SDL object, so it shuts SDL down last
  sdl::ImageDecoder early;  // the early pictures, decoded while the game builds its scene
  GlLibrary glLibrary;      // outlives the window and the renderer that use it
  Owned<SDL_Window> window;
  Owned<SDL_Renderer> renderer;  // made when first needed (makeRenderer)
  bool rendererTried = false;
  // The frame being drawn, then the one on screen: it goes straight to the window, and a
  // capture draws it again into a texture.
  sdl::FrameQueue frameQueue;
  std::unordered_map<TextureId, Owned<SDL_Texture>> textures;
  std::unordered_map<TextureId, sdl::PictureShape> shapes;  // what drawing may leave out
  // Pictures decoded but not uploaded yet: a picture's texture is made when it is first
  // drawn, so the loading step's pictures for screens not shown yet cost no upload at start.
  std::unordered_map<TextureId, Owned<SDL_Surface>> notUploaded;
  TextureId nextTexture = 1;
  TextureId placeholder = kNoTexture;
  std::optional<sdl::TextRenderer> text;
  std::optional<sdl::Audio> audio;

  Size frame;
  float pixelScale = 1;  // output pixels per frame pixel, kept when the window is resized
  int outputW = 0, outputH = 0;
  sdl::FrameMapping mapping;

  std::vector<SDL_Rect> clips;
  bool clipEmpty = false;
  bool drawing = true;  // false for the frames before an automatic capture is due
  bool hasFrame = false;
  // The window lost its picture (uncovered, resized, restored): the next frame is drawn even
  // if the scene draws what it drew before.
  bool pictureLost = true;
  std::optional<CaptureResult> autoCaptureResult;
  // Where the automatic capture stands at `now`: none to take, not due yet, or due.
  enum class CaptureTime { None, Ahead, Due };
  CaptureTime autoCaptureAt(double now) const {
    if (!options.autoCapture || autoCaptureResult) return CaptureTime::None;
    return now + 1e-9 >= options.autoCapture->at ? CaptureTime::Due : CaptureTime::Ahead;
  }

  Uint64 counterStart = SDL_GetPerformanceCounter();
  double virtualTime = 0;
  double nextDue = -1;

  bool mouseDown = false;
  Vec2 lastMouse;
  bool minimised = false;
  // Creating the renderer makes the window send SHOWN, HIDDEN, SHOWN once, before the first
  // frame: only a hide after the first frame is the player leaving.
  bool firstFrameShown = false;
  bool quitRequested = false;
  // Loads the GL driver while the game loads; joined before the renderer is made (and at
  // destruction, before anything it loaded for is torn down).
  std::jthread glLoader;

  explicit Impl(SdlBackendOptions opts)
      : options(std::move(opts)), reporter(options.log) {}

  // The renderer, made the first time something needs it: after the loading step, which only
  // decodes pictures and lays out text, so the GL driver loads meanwhile. False when none can
  // be made: nothing is drawn and the backend asks to quit.
  bool makeRenderer() {
    if (renderer) return true;
    if (rendererTried) return false;
    rendererTried = true;
    if (glLoader.joinable()) glLoader.join();
    // The GL renderer when there is one (SDL_RENDER_DRIVER picks another), else software.
    renderer.reset(SDL_CreateRenderer(window.get(), -1,
                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer) {
      renderer.reset(SDL_CreateRenderer(window.get(), -1,
                                        SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    }
    if (!renderer) {
      reporter.say(std::string("cannot create a renderer: ") + SDL_GetError());
      quitRequested = true;
      return false;
    }
    readOutputSize();
    pixelScale = static_cast<float>(outputW) / frame.width;
    return true;
  }

  void readOutputSize() {
    if (!renderer) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer.get(), &w, &h);
    if (w <= 0 || h <= 0 || (w == outputW && h == outputH)) return;
    if (outputW != 0) {
      // The window was resized: the frame follows it at the same pixel density.
      frame = Size(std::round(static_cast<float>(w) / pixelScale),
                   std::round(static_cast<float>(h) / pixelScale));
    }
    outputW = w;
    outputH = h;
    mapping.frame = frame;
    mapping.output = Size(static_cast<float>(w), static_cast<float>(h));
  }

  // Window coordinates of a mouse event -> frame pixels.
  Vec2 mouseToFrame(int x, int y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window.get(), &ww, &wh);
    const float px = ww > 0 ? static_cast<float>(outputW) / static_cast<float>(ww) : 1;
    const float py = wh > 0 ? static_cast<float>(outputH) / static_cast<float>(wh) : 1;
    return mapping.windowToFrame({static_cast<float>(x) * px, static_cast<float>(y) * py});
  }

  // The shape of `id`'s texture, made from its picture the first time; null for an unknown id.
  const sdl::PictureShape* texture(TextureId id) {
    if (const auto it = shapes.find(id); it != shapes.end()) return &it->second;
    const auto waiting = notUploaded.find(id);
    if (waiting == notUploaded.end()) return nullptr;
    const Owned<SDL_Surface> surface = std::move(waiting->second);
    notUploaded.erase(waiting);
    sdl::UploadedPicture made = sdl::uploadPicture(renderer.get(), surface.get());
    if (!made.texture) {
      // The picture was read; the renderer would not take it (out of memory, say).
      reporter.once("upload:" + std::to_string(id),
                    std::string("cannot make a texture (") + SDL_GetError() +
                        "): showing a placeholder");
      const Owned<SDL_Surface> checker = placeholderSurface();
      made = checker ? sdl::uploadPicture(renderer.get(), checker.get()) : sdl::UploadedPicture{};
      if (!made.texture) return nullptr;
    }
    SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    textures.emplace(id, std::move(made.texture));
    return &shapes.emplace(id, std::move(made.shape)).first->second;
  }

  SDL_Texture* findTexture(TextureId id) const {
    auto it = textures.find(id);
    return it == textures.end() ? nullptr : it->second.get();
  }

  void drawQueue() {
    frameQueue.draw(renderer.get(), [this](TextureId id) { return findTexture(id); });
  }

  TextureInfo placeholderTexture() {
    if (placeholder == kNoTexture) {
      Owned<SDL_Surface> s = placeholderSurface();
      if (!s) return {kNoTexture, 64, 64, true};
      placeholder = nextTexture++;
      notUploaded.emplace(placeholder, std::move(s));
    }
    return {placeholder, 64, 64, true};
  }

  void applyClip() {
    clipEmpty = !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0);
  }

  void handle(const SDL_Event& e, InputBatch& batch) {
    switch (e.type) {
      case SDL_QUIT:
        batch.appEvents.push_back(AppEvent::Quit);
        break;
      case SDL_WINDOWEVENT:
        handleWindow(e.window, batch);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && !mouseDown) {
          mouseDown = true;
          lastMouse = mouseToFrame(e.button.x, e.button.y);
          batch.touches.push_back({0, TouchPhase::Began, lastMouse});
        }
        break;
      case SDL_MOUSEMOTION:
        if (mouseDown) {
          lastMouse = mouseToFrame(e.motion.x, e.motion.y);
          batch.touches.push_back({0, TouchPhase::Moved, lastMouse});
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
          mouseDown = false;
          lastMouse = mouseToFrame(e.button.x, e.button.y);
          batch.touches.push_back({0, TouchPhase::Ended, lastMouse});
        }
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat == 0) {
          const KeyCode code = keyCode(e.key.keysym.sym);
          const bool ctrl = (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
          if (code != KeyCode::Unknown) batch.keys.push_back({code, ctrl});
        }
        break;
      default:
        break;
    }
  }

  void handleWindow(const SDL_WindowEvent& w, InputBatch& batch) {
    switch (w.event) {
      case SDL_WINDOWEVENT_HIDDEN:
        if (!firstFrameShown) break;
        [[fallthrough]];
      case SDL_WINDOWEVENT_MINIMIZED:
        if (!minimised) {
          minimised = true;
          batch.appEvents.push_back(AppEvent::EnterBackground);
        }
        break;
      case SDL_WINDOWEVENT_EXPOSED:
        pictureLost = true;
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_MAXIMIZED:
        pictureLost = true;
        if (minimised) {
          minimised = false;
          batch.appEvents.push_back(AppEvent::EnterForeground);
        }
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        readOutputSize();
        pictureLost = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        if (mouseDown) {
          mouseDown = false;
          batch.touches.push_back({0, TouchPhase::Cancelled, lastMouse});
        }
        break;
      case SDL_WINDOWEVENT_CLOSE:
        batch.appEvents.push_back(AppEvent::Quit);
        break;
      default:
        break;
    }
  }
};

std::unique_ptr<SdlBackend> SdlBackend::create(SdlBackendOptions options) {
  auto impl = std::make_unique<Impl>(std::move(options));
  Impl& m = *impl;
  if (!m.session.ok) {
    m.reporter.say("cannot start SDL: " + m.session.error);
    return nullptr;
  }
  if (!m.options.earlyImages.empty()) {
    const FileLocator locator(m.options.resourceFolders);
    std::vector<std::string> paths;
    for (const std::string& name : m.options.earlyImages) {
      if (auto path = locator.locate(name)) paths.push_back(std::move(*path));
    }
    m.early.start(paths, earlyImageWorkers());
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

  m.frame = m.options.frame;
  if (!(m.frame.width >= 1 && m.frame.height >= 1 && m.frame.width <= 16384 &&
        m.frame.height <= 16384)) {
    m.reporter.say("the frame must be 1 to 16384 pixels each way");
    return nullptr;
  }
  const float scale = m.options.windowScale > 0 ? m.options.windowScale : fitToScreen(m.frame);
  const int ww = std::max(1, static_cast<int>(std::lround(m.frame.width * scale)));
  const int wh = std::max(1, static_cast<int>(std::lround(m.frame.height * scale)));
  m.window.reset(SDL_CreateWindow(m.options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, ww, wh,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!m.window) {
    m.reporter.say(std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  // The renderer comes when first needed (Impl::makeRenderer); its GL driver loads now.
  if (glRendererLikely()) m.glLoader = std::jthread([&m] { m.glLibrary.load(); });

  std::error_code ec;
  std::filesystem::create_directories(impl->options.writableFolder.empty()
                                          ? defaultWritableFolder()
                                          : impl->options.writableFolder, ec);
  if (ec) m.reporter.say("cannot create the data folder: " + ec.message());

  m.text.emplace(m.reporter);
  m.audio.emplace(m.reporter, m.options.audio);
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlBackend::~SdlBackend() = default;

// --- Frame and time ---

Size SdlBackend::frameSize() const { return impl_->frame; }

double SdlBackend::now() const {
  if (impl_->options.virtualClock) return impl_->virtualTime;
  return static_cast<double>(SDL_GetPerformanceCounter() - impl_->counterStart) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::waitForNextFrame(double interval) {
  Impl& m = *impl_;
  if (m.options.virtualClock) {
    m.virtualTime += interval;
    return;
  }
  const double t = now();
  // After a stall (a slow frame, a dragged window) restart the pace instead of rushing.
  if (m.nextDue < 0 || t > m.nextDue + interval) m.nextDue = t;
  m.nextDue += interval;
  const double wait = m.nextDue - t;
  if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

InputBatch SdlBackend::pollInput() {
  Impl& m = *impl_;
  InputBatch batch;
  // The loading step is over once the game asks for input: early pictures it did not take
  // are not coming, and window events need the renderer's output size.
  m.early.discardUntaken();
  m.makeRenderer();
  SDL_Event e;
  while (SDL_PollEvent(&e)) m.handle(e, batch);
  if (m.quitRequested) batch.appEvents.push_back(AppEvent::Quit);
  return batch;
}

void SdlBackend::toggleFullScreen() {
  SDL_Window* window = impl_->window.get();
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    impl_->reporter.say(std::string("cannot switch full screen: ") + SDL_GetError());
  }
}

float SdlBackend::windowPixelsPerFramePixel() const {
  impl_->makeRenderer();
  const Impl& m = *impl_;
  // The mouse moves in window coordinates, which a high-density screen packs with several
  // output pixels each.
  int ww = 0, wh = 0;
  SDL_GetWindowSize(m.window.get(), &ww, &wh);
  const float windowPerOutput = m.outputW > 0 ? static_cast<float>(ww) / m.outputW : 1;
  return m.mapping.windowScale() * windowPerOutput;
}

// --- Drawing ---

bool SdlBackend::mayKeepLastFrame() const {
  const Impl& m = *impl_;
  // An automatic capture due now needs its frame drawn, whatever it shows.
  return !m.pictureLost && m.autoCaptureAt(now()) != Impl::CaptureTime::Due;
}

void SdlBackend::beginFrame(float scaleX, float scaleY, Vec2 offset) {
  Impl& m = *impl_;
  const bool canDraw = m.makeRenderer();
  m.readOutputSize();
  m.mapping.designScaleX = scaleX;
  m.mapping.designScaleY = scaleY;
  m.mapping.designOffset = offset;
  // Nobody sees the frames before an automatic capture: only the logic runs for them.
  m.drawing = canDraw && m.autoCaptureAt(now()) != Impl::CaptureTime::Ahead;
  if (!m.drawing) return;
  m.frameQueue.start(m.outputW, m.outputH);
  m.clips.clear();
  m.applyClip();
}

TextureInfo SdlBackend::loadTexture(const std::string& fullPath) {
  Impl& m = *impl_;
  std::optional<sdl::DecodedImage> early = m.early.take(fullPath);
  sdl::DecodedImage image = early ? std::move(*early) : sdl::decodeImage(fullPath);
  if (!image.surface) {
    m.reporter.once("image:" + fullPath, "cannot load image \"" + fullPath + "\" (" +
                                             image.error + "): showing a placeholder");
    return m.placeholderTexture();
  }
  // The texture is made when the picture is first drawn (Impl::texture).
  const TextureId id = m.nextTexture++;
  m.notUploaded.emplace(id, std::move(image.surface));
  return {id, image.layoutWidth, image.layoutHeight, false};
}

void SdlBackend::releaseTexture(TextureId id) {
  if (id == impl_->placeholder) return;  // shared by every missing image
  impl_->textures.erase(id);
  impl_->notUploaded.erase(id);
  impl_->shapes.erase(id);
}

TextImage SdlBackend::renderText(std::string_view utf8, const TextStyle& style) {
  Impl& m = *impl_;
  Owned<SDL_Surface> surface = m.text->render(utf8, style);
  if (!surface) return {};
  const Size size(static_cast<float>(surface->w), static_cast<float>(surface->h));
  // Like a picture's, the text's texture is made when it is first drawn.
  const TextureId id = m.nextTexture++;
  m.notUploaded.emplace(id, std::move(surface));
  return {id, size};
}

void SdlBackend::drawQuad(TextureId texture, const Quad& quad, Color4B tint) {
  Impl& m = *impl_;
  if (!m.drawing || m.clipEmpty || tint.a == 0) return;
  const sdl::PictureShape* shape = nullptr;
  if (texture != kNoTexture) {
    shape = m.texture(texture);
    if (!shape) return;
  }
  Vec2 corners[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = m.mapping.designToWindow(quad.corners[i]);
    // A degenerate transform (a zero scale inverted, a runaway action) must not reach the
    // rasteriser, which converts coordinates to fixed-point integers.
    constexpr float kFar = 1e6f;
    if (!(std::abs(p.x) < kFar && std::abs(p.y) < kFar)) return;
    corners[i] = p;
  }
  m.frameQueue.add(texture, shape, corners, quad.uv, tint, m.clips.empty() ? nullptr : &m.clips.back());
}

void SdlBackend::pushClip(const Rect& designRect) {
  Impl& m = *impl_;
  if (!m.drawing) return;
  const sdl::FrameMapping::WindowRect w = m.mapping.designRectToWindow(designRect);
  const int x0 = static_cast<int>(std::lround(w.x)), y0 = static_cast<int>(std::lround(w.y));
  const int x1 = static_cast<int>(std::lround(w.x + w.w));
  const int y1 = static_cast<int>(std::lround(w.y + w.h));
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (!m.clips.empty()) {
    SDL_Rect both;
    if (!SDL_IntersectRect(&r, &m.clips.back(), &both)) both = {0, 0, 0, 0};
    r = both;
  }
  m.clips.push_back(r);
  m.applyClip();
}

void SdlBackend::popClip() {
  Impl& m = *impl_;
  if (!m.drawing) return;
  if (!m.clips.empty()) m.clips.pop_back();
  m.applyClip();
}

void SdlBackend::endFrame() {
  Impl& m = *impl_;
  m.firstFrameShown = true;  // drawn or not (before an automatic capture), the burst is over
  if (!m.drawing) return;
  m.clips.clear();
  m.applyClip();
  m.drawQueue();
  SDL_RenderPresent(m.renderer.get());
  m.hasFrame = true;
  m.pictureLost = false;
  if (m.autoCaptureAt(now()) == Impl::CaptureTime::Due) {
    m.autoCaptureResult = capture(m.options.autoCapture->file);
    m.quitRequested = true;
  }
}

CaptureResult SdlBackend::capture(const std::filesystem::path& png) {
  Impl& m = *impl_;
  if (!m.hasFrame) return CaptureResult::Failed;
  // The window's pixels are gone once shown: the last frame is drawn again into a texture of
  // its size, which is read.
  const int w = m.frameQueue.width(), h = m.frameQueue.height();
  // ABGR8888 is R, G, B, A in memory on every machine we build for: the PNG's own order.
  static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "the capture reads RGBA bytes as ABGR8888");
  Owned<SDL_Surface> pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888));
  Owned<SDL_Texture> target(SDL_CreateTexture(m.renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, w, h));
  if (!pixels || !target || SDL_SetRenderTarget(m.renderer.get(), target.get()) != 0) {
    m.reporter.say("cannot save \"" + png.string() + "\": " + SDL_GetError());
    return CaptureResult::Failed;
  }
  m.drawQueue();
  const int read = SDL_RenderReadPixels(m.renderer.get(), nullptr, SDL_PIXELFORMAT_ABGR8888,
                                        pixels->pixels, pixels->pitch);
  SDL_SetRenderTarget(m.renderer.get(), nullptr);
  if (read != 0 || !sdl::writePng(png, w, h, static_cast<const std::uint8_t*>(pixels->pixels),
                                  static_cast<std::size_t>(pixels->pitch))) {
    m.reporter.say("cannot save \"" + png.string() + "\": " +
                   (read != 0 ? std::string(SDL_GetError()) : std::string("the file cannot be written")));
    return CaptureResult::Failed;
  }
  return CaptureResult::Ok;
}

// --- Audio ---

void SdlBackend::preloadMusic(const std::string& file) { impl_->audio->preloadMusic(file); }
void SdlBackend::playMusic(const std::string& file, bool loop) { impl_->audio->playMusic(file, loop); }
void SdlBackend::stopMusic() { impl_->audio->stopMusic(); }
void SdlBackend::setMusicVolume(float volume) { impl_->audio->setMusicVolume(volume); }
void SdlBackend::preloadEffect(const std::string& file) { impl_->audio->preloadEffect(file); }
void SdlBackend::playEffect(const std::string& file) { impl_->audio->playEffect(file); }
void SdlBackend::setEffectsVolume(float volume) { impl_->audio->setEffectsVolume(volume); }

// --- File locations and extras ---

std::vector<std::filesystem::path> SdlBackend::resourceFolders() const {
  return impl_->options.resourceFolders;
}

std::filesystem::path SdlBackend::writableFolder() const {
  return impl_->options.writableFolder.empty() ? defaultWritableFolder()
                                               : impl_->options.writableFolder;
}

const char* SdlBackend::rendererName() const {
  impl_->makeRenderer();
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(impl_->renderer.get(), &info) == 0 ? info.name : "unknown";
}

bool SdlBackend::audioAvailable() const { return impl_->audio->available(); }

Size SdlBackend::windowPixelSize() const {
  impl_->makeRenderer();
  return {static_cast<float>(impl_->outputW), static_cast<float>(impl_->outputH)};
}

std::uint32_t SdlBackend::windowId() const { return SDL_GetWindowID(impl_->window.get()); }

bool SdlBackend::rendererFailed() const { return impl_->rendererTried && !impl_->renderer; }

std::optional<CaptureResult> SdlBackend::autoCaptureResult() const {
  return impl_->autoCaptureResult;
}

}  // namespace qe

#pragma once
// The desktop backend: an SDL2 window (or an offscreen one for tests and screenshots) showing
// the device frame scaled to the screen, PNG textures, TTF text, SDL_mixer audio, the mouse
// as a finger, and key presses (the game decides what each key does).
//
// One SdlBackend at a time per process: it initialises SDL and shuts it down again.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Backend.h"

namespace qe {

struct SdlBackendOptions {
  Size frame{1080, 1920};  // the device frame emulated, in pixels
  // Window pixels per frame pixel; 0 fits the window to about 90% of the usable screen height.
  float windowScale = 0;
  std::string title = "Qarnel";
  bool audio = true;  // false: no sound device is opened
  // Virtual clock: now() moves only by exactly one interval per waitForNextFrame, with no
  // sleeping (screenshots and tests).
  bool virtualClock = false;
  std::vector<std::filesystem::path> resourceFolders;
  std::filesystem::path writableFolder;  // empty: defaultWritableFolder()
  // Pictures (bare names, found as the texture cache finds them) the game is about to load,
  // most urgent first: they are decoded on worker threads from the start (while the GL driver
  // loads and the game builds its scene), and loadTexture then only takes them. A name the game never loads costs a
  // worker's time, nothing else.
  std::vector<std::string> earlyImages;
  // Where problems are reported (a missing file, no sound device); empty: standard error.
  std::function<void(const std::string&)> log;
  // When set, the first frame finished at or after `at` seconds is saved to `file`, then the
  // backend reports AppEvent::Quit. Frames before it run their logic but are not drawn.
  struct AutoCapture {
    std::filesystem::path file;
    double at = 0;
  };
  std::optional<AutoCapture> autoCapture;
};

// $XDG_DATA_HOME/qarnel, or ~/.local/share/qarnel.
std::filesystem::path defaultWritableFolder();

class SdlBackend final : public Backend {
 public:
  // Null (the reason reported through options.log) when SDL or the window cannot be set up.
  // The renderer is made when first needed (the first frame, say): the game's loading step
  // runs meanwhile, while the GL driver loads on a thread of its own.
  static std::unique_ptr<SdlBackend> create(SdlBackendOptions options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  Size frameSize() const override;
  double now() const override;
  void waitForNextFrame(double interval) override;
  InputBatch pollInput() override;
  float windowPixelsPerFramePixel() const override;
  void toggleFullScreen() override;

  void beginFrame(float scaleX, float scaleY, Vec2 offset) override;
  TextureInfo loadTexture(const std::string& fullPath) override;
  void releaseTexture(TextureId id) override;
  TextImage renderText(std::string_view utf8, const TextStyle& style) override;
  void drawQuad(TextureId texture, const Quad& quad, Color4B tint) override;
  void pushClip(const Rect& designRect) override;
  void popClip() override;
  void endFrame() override;
  // A frame that draws what the window shows is left out, unless the window lost its
  // picture or an automatic capture is due.
  bool mayKeepLastFrame() const override;
  CaptureResult capture(const std::filesystem::path& png) override;

  void preloadMusic(const std::string& file) override;
  void playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  void setMusicVolume(float volume) override;
  void preloadEffect(const std::string& file) override;
  void playEffect(const std::string& file) override;
  void setEffectsVolume(float volume) override;

  std::vector<std::filesystem::path> resourceFolders() const override;
  std::filesystem::path writableFolder() const override;

  // --- Desktop extras ---
  const char* rendererName() const;
  bool audioAvailable() const;
  Size windowPixelSize() const;
  std::uint32_t windowId() const;  // the SDL window's id, for events aimed at it
  // No renderer could be made (the reason was reported): nothing was drawn.
  bool rendererFailed() const;
  // The result of the automatic capture, once it has run.
  std::optional<CaptureResult> autoCaptureResult() const;

  struct Impl;

 private:
  explicit SdlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace qe

#pragma once
// The browser backend: the page's canvas drawn with WebGL, pictures decoded by the browser,
// text laid out here and drawn with the page's fonts, Web Audio, pointer events as touches and
// the arrow keys as swipes (engine/web/library_qarnel.js holds the page's side).
//
// Pictures are decoded in the background: a texture's size is known at once (read from the
// file's header), its pixels show a frame or two later.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Backend.h"

namespace qe {

struct WebBackendOptions {
  std::vector<std::filesystem::path> resourceFolders;
  std::filesystem::path writableFolder;
  // Where problems are reported (a missing picture, no WebGL); empty: standard error.
  std::function<void(const std::string&)> log;
  // Pictures packed smaller than the game draws them, by file name: the size the game sees.
  std::map<std::string, std::pair<int, int>> fullSizes;
};

// Reads "name width height" lines (the web asset folder's "image-sizes.txt").
std::map<std::string, std::pair<int, int>> readFullSizes(const std::filesystem::path& file);

class WebBackend final : public Backend {
 public:
  // Null (the reason reported through options.log) when the page has no WebGL.
  static std::unique_ptr<WebBackend> create(WebBackendOptions options);
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  Size frameSize() const override;
  double now() const override;
  void waitForNextFrame(double interval) override;
  InputBatch pollInput() override;

  void beginFrame(float scaleX, float scaleY, Vec2 offset) override;
  TextureInfo loadTexture(const std::string& fullPath) override;
  void releaseTexture(TextureId id) override;
  TextImage renderText(std::string_view utf8, const TextStyle& style) override;
  void drawQuad(TextureId texture, const Quad& quad, Color4B tint) override;
  void pushClip(const Rect& designRect) override;
  void popClip() override;
  void endFrame() override;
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

  // --- Browser extras ---
  // Whether the next frame is wanted at once: something moved in the last frames, a finger is
  // down, a key swipe is playing or input arrived. When not, the page rests.
  bool wantsNextFrame() const;

  struct Impl;

 private:
  explicit WebBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace qe

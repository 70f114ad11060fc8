/*
 * Passes the arguments of each call to one held backend and hands back that backend's result
 * unchanged, adding no state, caching or checks. Derived classes replace single calls and reach
 * the wrapped object through real_, and since a wrapper is itself a Backend, wrappers can be
 * stacked.
 */
#pragma once
// A backend standing in front of another: every call goes on to the real one. A stand-in
// overrides only what it changes (the director's draw list records the frame's drawing; the
// script driver feeds scripted input and draws only the frames a shot needs).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Backend.h"

namespace qe {

class ForwardingBackend : public Backend {
 public:
  // Only a reference is kept, so the wrapped backend must outlive this object.
  explicit ForwardingBackend(Backend& real) : real_(real) {}

  Size frameSize() const override { return real_.frameSize(); }
  double now() const override { return real_.now(); }
  void waitForNextFrame(double interval) override { real_.waitForNextFrame(interval); }
  InputBatch pollInput() override { return real_.pollInput(); }
  float windowPixelsPerFramePixel() const override { return real_.windowPixelsPerFramePixel(); }
  void toggleFullScreen() override { real_.toggleFullScreen(); }

  void beginFrame(float scaleX, float scaleY, Vec2 offset) override {
    real_.beginFrame(scaleX, scaleY, offset);
  }
  // Texture ids pass through untranslated in both directions: an id obtained here is the real
  // backend's own, and means the same when released or drawn on it directly.
  TextureInfo loadTexture(const std::string& fullPath) override { return real_.loadTexture(fullPath); }
  void releaseTexture(TextureId id) override { real_.releaseTexture(id); }
  TextImage renderText(std::string_view utf8, const TextStyle& style) override {
    return real_.renderText(utf8, style);
  }
  void drawQuad(TextureId texture, const Quad& quad, Color4B tint) override {
    real_.drawQuad(texture, quad, tint);
  }
  // Push and pop are forwarded separately, so a subclass that holds back one of them must hold
  // back the other too, or the real clip stack goes out of balance.
  void pushClip(const Rect& designRect) override { real_.pushClip(designRect); }
  void popClip() override { real_.popClip(); }
  void endFrame() override { real_.endFrame(); }
  bool mayKeepLastFrame() const override { return real_.mayKeepLastFrame(); }
  CaptureResult capture(const std::filesystem::path& png) override { return real_.capture(png); }

  void preloadMusic(const std::string& file) override { real_.preloadMusic(file); }
  void playMusic(const std::string& file, bool loop) override { real_.playMusic(file, loop); }
  void stopMusic() override { real_.stopMusic(); }
  void setMusicVolume(float volume) override { real_.setMusicVolume(volume); }
  void preloadEffect(const std::string& file) override { real_.preloadEffect(file); }
  void playEffect(const std::string& file) override { real_.playEffect(file); }
  void setEffectsVolume(float volume) override { real_.setEffectsVolume(volume); }

  std::vector<std::filesystem::path> resourceFolders() const override {
    return real_.resourceFolders();
  }
  std::filesystem::path writableFolder() const override { return real_.writableFolder(); }

 protected:
  // Overrides use this to do their own work and then pass the call on. Calls the real backend
  // makes on itself do not come back through the overrides.
  Backend& real_;
};

}  // namespace qe

#pragma once
// Plays a script as the player's fingers: a backend in front of the real (offscreen) one that
// hands the director the script's touches and app events at their times on the virtual clock,
// draws only the frames a "shot" needs, and quits when the script has run out.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/script/Script.h"
#include "engine/Backend.h"
#include "engine/sdl/KeySwipes.h"

namespace qarnel::script {

struct ScriptHooks {
  // The ad on screen answers `action`; false when there is no ad it applies to.
  std::function<bool(HostAction)> host;
  // Prints the saved settings as one JSON line.
  std::function<void()> printSettings;
};

class ScriptDriver final : public qe::Backend {
 public:
  ScriptDriver(qe::Backend& real, std::vector<Command> commands, ScriptHooks hooks);

  // Empty while the script runs or after it ran to its end; otherwise "line N: what failed".
  const std::string& failure() const { return failure_; }

  qe::Size frameSize() const override { return real_.frameSize(); }
  double now() const override { return real_.now(); }
  void waitForNextFrame(double interval) override;
  qe::InputBatch pollInput() override;

  void beginFrame(float scaleX, float scaleY, qe::Vec2 offset) override;
  qe::TextureInfo loadTexture(const std::string& fullPath) override {
    return real_.loadTexture(fullPath);
  }
  void releaseTexture(qe::TextureId id) override { real_.releaseTexture(id); }
  qe::TextImage renderText(std::string_view utf8, const qe::TextStyle& style) override {
    return real_.renderText(utf8, style);
  }
  void drawQuad(qe::TextureId texture, const qe::Quad& quad, qe::Color4B tint) override;
  void pushClip(const qe::Rect& designRect) override;
  void popClip() override;
  void endFrame() override;
  qe::CaptureResult capture(const std::filesystem::path& png) override {
    return real_.capture(png);
  }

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

 private:
  // A finger on its way: where it is at each moment until it lifts.
  struct Stroke {
    qe::Vec2 from;
    qe::Vec2 to;
    double start = 0;
    double seconds = 0;
    bool began = false;
  };

  // Runs commands due now; true when the director is to quit.
  bool runDue(qe::InputBatch& batch);
  bool runOne(const Command& command, qe::InputBatch& batch);
  std::optional<qe::TouchInput> strokeTouch();
  bool shotIsNext() const;
  void fail(const Command& command, const std::string& what);

  qe::Backend& real_;
  std::vector<Command> commands_;
  ScriptHooks hooks_;
  std::size_t next_ = 0;
  double resumeAt_ = 0;
  double interval_ = 1.0 / 60;
  std::optional<Stroke> stroke_;
  qe::sdl::KeySwipes keys_;
  bool drawing_ = false;     // this frame goes to the real backend
  bool lastDrawn_ = false;   // the last finished frame was drawn (a shot may be taken)
  bool drawNext_ = false;    // a shot waits for the next frame to be drawn
  std::string failure_;
  bool quit_ = false;
};

}  // namespace qarnel::script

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
#include "engine/ForwardingBackend.h"
#include "engine/sdl/KeySwipes.h"

namespace qarnel::script {

struct ScriptHooks {
  // The ad on screen answers `action`; false when there is no ad it applies to.
  std::function<bool(HostAction)> host;
  // Prints the saved settings as one JSON line.
  std::function<void()> printSettings;
};

class ScriptDriver final : public qe::ForwardingBackend {
 public:
  ScriptDriver(qe::Backend& real, std::vector<Command> commands, ScriptHooks hooks);

  // Empty while the script runs or after it ran to its end; otherwise "line N: what failed".
  const std::string& failure() const { return failure_; }

  void waitForNextFrame(double interval) override;
  qe::InputBatch pollInput() override;

  void beginFrame(float scaleX, float scaleY, qe::Vec2 offset) override;
  void drawQuad(qe::TextureId texture, const qe::Quad& quad, qe::Color4B tint) override;
  void pushClip(const qe::Rect& designRect) override;
  void popClip() override;
  void endFrame() override;
  // It decides itself which frames reach the window, so it sees every one.
  bool mayKeepLastFrame() const override { return false; }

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

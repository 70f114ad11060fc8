#pragma once
// The director: the running scene, the design resolution, the frame loop, and the services
// every node reaches (scheduler, actions, touch dispatch, textures, audio, settings).
//
// One director exists per process (Director::getInstance()). Tests make a fresh one per test
// with Director::reset(backend) so no state leaks between them.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Backend.h"
#include "engine/Types.h"

namespace qe {

class ActionManager;
class AudioEngine;
class Backend;
class EventDispatcher;
class Node;
class Scene;
class Scheduler;
class SettingsStore;
class TextureCache;
class FileLocator;

enum class ResolutionPolicy {
  ShowAll,     // the whole design area is visible, scaled uniformly (bars where the ratio differs)
  FillAndCrop  // the frame is filled, scaled uniformly, the design area cropped where it differs
};

// The application's hooks, called by the director's run loop.
class Application {
 public:
  virtual ~Application() = default;
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

class Director {
 public:
  // Inline: every node asks on its way out (a scene tears down some 1 500 of them).
  static Director* getInstance() { return instance_; }
  // Replaces the director with a fresh one on `backend` (which must outlive it).
  static Director* reset(Backend& backend);
  // Destroys the director (scene, caches) before the backend goes away.
  static void destroy();
  // True while destroy() takes the scene down: no frame runs again, so a node leaving the scene
  // need not hold its actions and schedules (they are all dropped with the director).
  bool isTearingDown() const { return tearingDown_; }

  Backend& backend() const;

  // --- Frame and design resolution ---
  Size getFrameSize() const;
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  Size getDesignResolutionSize() const;
  ResolutionPolicy getResolutionPolicy() const;
  // The part of the design area that is on screen, in design units.
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  Size getWinSize() const;  // the design resolution size
  void setContentScaleFactor(float factor);
  float getContentScaleFactor() const;
  // Frame point (pixels, y down) -> design point (y up), through the current policy.
  Vec2 frameToDesign(Vec2 framePoint) const;
  Vec2 designToFrame(Vec2 designPoint) const;  // the inverse
  // The design area's scale and the frame position (y up from the bottom edge) of the design
  // origin, as handed to Backend::beginFrame.
  float getDesignScale() const;
  Vec2 getDesignOffset() const;
  // How many of the pointer's screen pixels one design unit spans now (design scale times the
  // backend's window pixels per frame pixel): lets a gesture ignore a nudge of a few pixels.
  float getWindowPixelsPerDesignUnit() const;

  // --- Frame loop ---
  void setAnimationInterval(double seconds);  // 1/60 by default
  double getAnimationInterval() const;
  void setDisplayStats(bool on);
  void stopAnimation();   // the loop keeps polling input but runs no frames
  void startAnimation();
  bool isAnimationRunning() const;
  // Runs one frame: input (application events, then touches, then keys), schedules, actions,
  // drawing, then one flush of the settings changed during the frame. dt in seconds. While
  // the animation is stopped only the input step and the flush run (touches and keys dropped).
  void mainLoop(float dt);
  // Calls the application's launch hook and keeps the application for its background and
  // foreground hooks. Returns what the hook returned.
  bool launch(Application& app);
  // Runs the application until Quit: launch, then frames paced by the backend. Returns the
  // process exit code (1 when the launch hook failed).
  int run(Application& app);
  void end();  // asks run() to return after this frame
  bool isEnding() const;

  // --- Screen capture ---
  // Draws the running scene as it stands now and saves that picture as a PNG (through
  // Backend::capture). A relative path is taken inside the backend's writable folder. `done`
  // (may be empty) gets the result and the full path once the file is written or refused.
  // Called from a draw hook, the capture waits until the frame's drawing has finished.
  using CaptureCallback = std::function<void(CaptureResult, const std::filesystem::path&)>;
  CaptureResult captureScreen(const std::filesystem::path& png, CaptureCallback done = {});

  // --- Scene ---
  void runWithScene(const Ptr<Scene>& scene);
  Scene* getRunningScene() const;

  // --- Services ---
  Scheduler& getScheduler() const;
  ActionManager& getActionManager() const;
  EventDispatcher& getEventDispatcher() const;
  TextureCache& getTextureCache() const;
  AudioEngine& getAudioEngine() const;
  FileLocator& getFileLocator() const;
  // The settings store the game uses; set by the program's start-up code. May be null.
  SettingsStore* getSettingsStore() const;
  void setSettingsStore(SettingsStore* store);

  // Total frames run and virtual/real seconds of frame time accumulated.
  unsigned long long getTotalFrames() const;
  double getTotalTime() const;

  // Whether a frame copies the last frame's commands of every subtree in which nothing changed
  // (on by default; see Node::visit). Off, every frame walks the whole scene: for measuring and
  // for checking what the copies draw.
  void setCopiesUnchangedDrawing(bool copies);
  // The last frame's draw commands, and how many of them were copied from the frame before.
  struct DrawingStats {
    std::size_t commands = 0;
    std::size_t copied = 0;
  };
  DrawingStats getLastFrameDrawing() const;

  ~Director();

 private:
  explicit Director(Backend& backend);
  static inline Director* instance_ = nullptr;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool tearingDown_ = false;
};

}  // namespace qe

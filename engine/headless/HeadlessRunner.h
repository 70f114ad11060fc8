#pragma once
// Runs the engine on the headless backend for a test: a fresh director per runner, frames of
// exactly 1/60 s on a virtual clock, fingers at design points, and questions about what the
// player sees and hears.
//
// Each touch call (touchDown, touchMove, touchUp) delivers its event in one frame of its own,
// so the clock moves by 1/60 s per call; tap and stroke are built from them.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Director.h"
#include "engine/headless/HeadlessBackend.h"

namespace qe {

class Node;
class Scene;
class Sprite;
class Label;

class HeadlessRunner {
 public:
  // Without a writable folder in `config` the runner gives a fresh empty one of its own (made
  // when the game first asks for it) and deletes it at the end, so saved files never leak from
  // one test into another.
  explicit HeadlessRunner(HeadlessBackend::Config config = {});
  ~HeadlessRunner();  // destroys the director (and the runner's own writable folder)
  HeadlessRunner(const HeadlessRunner&) = delete;
  HeadlessRunner& operator=(const HeadlessRunner&) = delete;

  HeadlessBackend& backend() { return backend_; }
  const HeadlessBackend& backend() const { return backend_; }
  Director& director() { return *director_; }

  // The application's launch hook (and its later background/foreground hooks).
  bool launch(Application& app);
  void runWithScene(const Ptr<Scene>& scene);
  Scene* scene() const;

  // --- Time ---
  void runFrames(unsigned frames);
  // Runs as many frames as `seconds` rounds to (0.5 s = 30 frames).
  void advance(double seconds);
  // Runs frames until the virtual clock reads at least `time`.
  void runUntil(double time);
  double now() const { return backend_.now(); }
  unsigned long long frame() const { return backend_.frameCount(); }

  // --- Fingers, at design points ---
  void touchDown(Vec2 p, int id = 0);
  void touchMove(Vec2 p, int id = 0);
  void touchUp(Vec2 p, int id = 0);
  void touchCancel(Vec2 p, int id = 0);
  // Down at `from`, `frames` moves evenly to `to` (one frame each), up at `to`.
  void stroke(Vec2 from, Vec2 to, unsigned frames = 6, int id = 0);
  void tap(Vec2 p, int id = 0);  // down, then up one frame later
  // Taps the centre of a node as it stands on screen.
  void tapNode(const Node& node, int id = 0);

  // One key press, delivered in a frame of its own.
  void pressKey(KeyCode code, bool ctrl = false);

  // --- Application events (each runs one frame) ---
  void enterBackground();
  void enterForeground();

  // --- What the player hears ---
  std::vector<HeadlessBackend::Sound> soundsSince(double time) const;
  std::vector<std::string> effectsSince(double time) const;
  bool playedSince(std::string_view file, double time) const;
  const std::string& currentMusic() const { return backend_.currentMusic(); }

  // --- What the player sees (the last frame drawn) ---
  std::vector<HeadlessBackend::DrawnQuad> drawnWithTexture(const std::string& name) const;
  bool isTextureVisible(const std::string& name) const;
  std::vector<std::string> visibleTexts() const { return backend_.visibleTexts(); }
  bool isTextVisible(const std::string& text) const { return backend_.isTextVisible(text); }
  // Sprites of the running scene showing `name` that the player can see: visible up the tree,
  // not fully transparent, and at least partly inside the frame.
  std::vector<Sprite*> visibleSprites(const std::string& name) const;
  // Labels of the running scene the player can see (same rules), in drawing order.
  std::vector<Label*> visibleLabels() const;
  // The first node of the running scene with this name (depth first, drawing order).
  Node* findByName(std::string_view name) const;
  // The node's content rectangle in design space (axis-aligned).
  static Rect worldRect(const Node& node);
  // True when the node can be seen: visible up the tree, displayed opacity above 0, partly on
  // screen, and not wholly clipped away by a scroll view's window or a clipping node above it.
  bool isOnScreen(const Node& node) const;

 private:
  void frameWith(const TouchInput& t);
  Rect screenRect() const;

  static HeadlessBackend::Config withWritableFolder(HeadlessBackend::Config config,
                                                    std::filesystem::path& owned);

  std::filesystem::path ownedFolder_;  // declared first: filled before the backend is built
  HeadlessBackend backend_;
  Director* director_;
};

}  // namespace qe

/*
 * Drives a director over the headless backend one frame at a time: input and application events
 * are queued on the backend first, then a frame runs to deliver them. Touch points go through the
 * director from design to frame units on the way in. Questions are answered from two sources.
 * Sounds and drawn quads come from the backend's records, while sprites, labels and named nodes
 * are found by walking the running scene, so those answers follow the node tree as it stands now,
 * even if it changed since the last frame.
 */
#include "engine/headless/HeadlessRunner.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <unistd.h>

#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

namespace qe {

namespace {

constexpr float kFrameSeconds = 1.0f / HeadlessBackend::kFramesPerSecond;

}  // namespace

HeadlessBackend::Config HeadlessRunner::withWritableFolder(HeadlessBackend::Config config,
                                                           std::filesystem::path& owned) {
  // `owned` stays empty here, which tells the destructor to leave the caller's folder alone.
  if (!config.writableFolder.empty()) return config;
  // The process id keeps test processes running side by side apart, the counter the runners within
  // one: the second such runner of process 4242 gets "qarnel-headless-4242-2".
  static unsigned counter = 0;
  std::error_code ec;
  owned = std::filesystem::temp_directory_path(ec) /
          ("qarnel-headless-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  config.writableFolder = owned;
  config.makeWritableFolderOnFirstUse = true;  // emptied and made when first asked for
  return config;
}

// The director is handed the backend, so backend_ must stay declared before director_: members are
// built in declaration order.
HeadlessRunner::HeadlessRunner(HeadlessBackend::Config config)
    : backend_(withWritableFolder(std::move(config), ownedFolder_)),
      director_(Director::reset(backend_)) {}

HeadlessRunner::~HeadlessRunner() {
  // A newer runner may have reset the director since; destroying it then would pull it from under
  // that runner. This runs in the destructor's body, while backend_ still exists.
  if (Director::getInstance() == director_) Director::destroy();
  if (!ownedFolder_.empty()) {
    std::error_code ec;
    // The error code keeps a failed delete from throwing out of a destructor. A folder that was
    // never made counts as nothing to remove.
    std::filesystem::remove_all(ownedFolder_, ec);
  }
}

bool HeadlessRunner::launch(Application& app) { return director_->launch(app); }

void HeadlessRunner::runWithScene(const Ptr<Scene>& scene) { director_->runWithScene(scene); }

Scene* HeadlessRunner::scene() const { return director_->getRunningScene(); }

// --- Time ---

void HeadlessRunner::runFrames(unsigned frames) {
  for (unsigned i = 0; i < frames; ++i) {
    // The clock moves first, so code run by this frame already reads the frame's new time.
    backend_.advanceFrames(1);
    director_->mainLoop(kFrameSeconds);
  }
}

// Rounds to the nearest frame: 0.12 s is 7.2 frames and runs 7, and less than half a frame runs
// none. Negative times must return early, as they would not survive the cast to unsigned.
void HeadlessRunner::advance(double seconds) {
  if (seconds <= 0) return;
  runFrames(static_cast<unsigned>(std::llround(seconds * HeadlessBackend::kFramesPerSecond)));
}

// The small slack stops a rounding error in `time` from costing an extra frame. A time already
// reached runs nothing.
void HeadlessRunner::runUntil(double time) {
  while (now() < time - 1e-9) runFrames(1);
}

// --- Fingers ---

void HeadlessRunner::frameWith(const TouchInput& t) {
  backend_.queueTouch(t);
  runFrames(1);
}

void HeadlessRunner::touchDown(Vec2 p, int id) {
  frameWith({id, TouchPhase::Began, director_->designToFrame(p)});
}

void HeadlessRunner::touchMove(Vec2 p, int id) {
  frameWith({id, TouchPhase::Moved, director_->designToFrame(p)});
}

void HeadlessRunner::touchUp(Vec2 p, int id) {
  frameWith({id, TouchPhase::Ended, director_->designToFrame(p)});
}

void HeadlessRunner::touchCancel(Vec2 p, int id) {
  frameWith({id, TouchPhase::Cancelled, director_->designToFrame(p)});
}

// Takes frames + 2 frames in all. From x = 0 to x = 60 with 6 moves, the finger goes to 10, 20 and
// so on up to 60, then lifts there. With 0 moves the loop, and its division, is skipped.
void HeadlessRunner::stroke(Vec2 from, Vec2 to, unsigned frames, int id) {
  touchDown(from, id);
  for (unsigned i = 1; i <= frames; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(frames);
    touchMove(from + (to - from) * f, id);
  }
  touchUp(to, id);
}

void HeadlessRunner::tap(Vec2 p, int id) {
  touchDown(p, id);
  touchUp(p, id);
}

void HeadlessRunner::tapNode(const Node& node, int id) {
  // Measured once, before the finger goes down: both touches land on this point even if the first
  // one moves the node.
  const Rect r = worldRect(node);
  tap({r.minX() + r.size.width / 2, r.minY() + r.size.height / 2}, id);
}

void HeadlessRunner::pressKey(KeyCode code, bool ctrl) {
  backend_.queueKey({code, ctrl});
  runFrames(1);
}

// --- Application events ---

void HeadlessRunner::enterBackground() {
  backend_.queueAppEvent(AppEvent::EnterBackground);
  runFrames(1);
}

void HeadlessRunner::enterForeground() {
  backend_.queueAppEvent(AppEvent::EnterForeground);
  runFrames(1);
}

// --- Sounds ---

std::vector<HeadlessBackend::Sound> HeadlessRunner::soundsSince(double time) const {
  return backend_.soundsSince(time);
}

std::vector<std::string> HeadlessRunner::effectsSince(double time) const {
  return backend_.effectsSince(time);
}

bool HeadlessRunner::playedSince(std::string_view file, double time) const {
  for (const auto& s : backend_.soundsSince(time)) {
    // Compares bare file names, whatever the kind of sound.
    if (s.file == file) return true;
  }
  return false;
}

// --- Sight ---

std::vector<HeadlessBackend::DrawnQuad> HeadlessRunner::drawnWithTexture(
    const std::string& name) const {
  return backend_.visibleQuadsWithTexture(name);
}

bool HeadlessRunner::isTextureVisible(const std::string& name) const {
  return !backend_.visibleQuadsWithTexture(name).empty();
}

Rect HeadlessRunner::worldRect(const Node& node) {
  return transformedBounds(node.getNodeToWorldTransform(), node.getContentSize());
}

// Frame y grows downwards, so the frame's bottom-left corner is (0, height) there. Converting two
// opposite corners gives the area really shown, in design units.
Rect HeadlessRunner::screenRect() const {
  const Vec2 bottomLeft = director_->frameToDesign({0, backend_.frameSize().height});
  const Vec2 topRight = director_->frameToDesign({backend_.frameSize().width, 0});
  return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

bool HeadlessRunner::isOnScreen(const Node& node) const {
  if (!node.isVisibleInTree() || node.getDisplayedOpacity() == 0) return false;
  const Rect r = worldRect(node);
  if (!overlapsWithArea(r, screenRect())) return false;
  // Clipped away by a scroll view's window or a clipping node's stencil above it?
  for (const Node* a = node.getParent(); a; a = a->getParent()) {
    if (const auto* view = dynamic_cast<const ScrollView*>(a)) {
      if (!view->isClippingToBounds()) continue;
      const Size s = view->getViewSize();
      const Affine t = view->getNodeToWorldTransform();
      if (!overlapsWithArea(r, transformedBounds(t, s))) return false;
    } else if (const auto* clip = dynamic_cast<const ClippingNode*>(a)) {
      // An inverted node shows what lies outside its stencil, so missing the stencil does not hide
      // anything; such nodes are passed over.
      if (!clip->getStencil() || clip->isInverted()) continue;
      if (!overlapsWithArea(r, clip->stencilWorldRect(clip->getNodeToWorldTransform()))) return false;
    }
  }
  return true;
}

// The pointers still belong to the scene; running more frames may remove the nodes behind them.
std::vector<Sprite*> HeadlessRunner::visibleSprites(const std::string& name) const {
  std::vector<Sprite*> out;
  forEachVisibleInDrawingOrder(scene(), [&](Node* n) {
    auto* sprite = dynamic_cast<Sprite*>(n);
    if (sprite && sprite->getTextureName() == name && isOnScreen(*sprite)) out.push_back(sprite);
  });
  return out;
}

std::vector<Label*> HeadlessRunner::visibleLabels() const {
  std::vector<Label*> out;
  forEachVisibleInDrawingOrder(scene(), [&](Node* n) {
    auto* label = dynamic_cast<Label*>(n);
    if (label && isOnScreen(*label)) out.push_back(label);
  });
  return out;
}

Node* HeadlessRunner::findByName(std::string_view name) const {
  Node* found = nullptr;
  // A std::function, because the lambda has to call itself by name. Unlike the visible searches,
  // this one also finds hidden nodes.
  std::function<void(Node*)> search = [&](Node* n) {
    // Once a match is set, the calls still to come for siblings return at once, so the first match
    // stands.
    if (found || !n) return;
    if (n->getName() == name) {
      found = n;
      return;
    }
    for (const auto& child : n->getChildren()) search(child.get());
  };
  search(scene());
  return found;
}

}  // namespace qe

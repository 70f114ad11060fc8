// The director: design resolution, the frame loop and the services every node reaches.

#include "engine/Director.h"

#include <algorithm>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/DrawContext.h"
#include "engine/DrawList.h"
#include "engine/EventDispatcher.h"
#include "engine/FileLocator.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"
#include "engine/actions/ActionManager.h"
#include "engine/store/SettingsStore.h"

namespace qe {

struct Director::Impl {
  explicit Impl(Backend& b)
      : backend(b), drawList(b), locator(b.resourceFolders()), textures(b, locator), audio(b, locator) {}

  Backend& backend;
  DrawList drawList;  // the frame being drawn and the one on screen
  bool copiesUnchangedDrawing = true;
  FileLocator locator;
  Scheduler scheduler;
  ActionManager actionManager;
  EventDispatcher dispatcher;
  TextureCache textures;
  AudioEngine audio;
  SettingsStore* store = nullptr;
  Application* app = nullptr;
  Ptr<Scene> scene;

  Size frame;  // the frame size the projection was computed for
  Size design;
  ResolutionPolicy policy = ResolutionPolicy::ShowAll;
  float scale = 1;  // design unit -> frame pixels
  Vec2 offset;      // frame position (y up from the bottom edge) of the design origin
  Size visibleSize;
  Vec2 visibleOrigin;
  float contentScale = 1;

  double interval = 1.0 / 60.0;
  bool animating = true;
  bool displayStats = false;
  bool ending = false;
  bool drawing = false;
  unsigned long long frames = 0;
  double totalTime = 0;

  struct PendingCapture {
    std::filesystem::path file;
    CaptureCallback done;
  };
  std::vector<PendingCapture> captures;

  void updateProjection();
  void handleAppEvent(AppEvent e);
  void dispatchTouches(const std::vector<TouchInput>& touches, Director& d);
  // Draws the scene; a frame equal to the one on screen is left out unless `force`d.
  void drawScene(bool force);
  void runCaptures();
};

void Director::Impl::updateProjection() {
  frame = backend.frameSize();
  if (design.width <= 0 || design.height <= 0 || frame.width <= 0 || frame.height <= 0) {
    scale = 1;
    offset = {};
    visibleSize = design;
    visibleOrigin = {};
    return;
  }
  const float sx = frame.width / design.width;
  const float sy = frame.height / design.height;
  if (policy == ResolutionPolicy::ShowAll) {
    // Everything fits; bars fill the rest of the frame.
    scale = std::min(sx, sy);
    visibleSize = design;
    visibleOrigin = {};
  } else {
    // The frame is covered; the overhanging strips of the design area are cut off evenly.
    scale = std::max(sx, sy);
    visibleSize = {frame.width / scale, frame.height / scale};
    visibleOrigin = {(design.width - visibleSize.width) / 2,
                     (design.height - visibleSize.height) / 2};
  }
  offset = {(frame.width - design.width * scale) / 2, (frame.height - design.height * scale) / 2};
}

Director* Director::reset(Backend& backend) {
  destroy();
  instance_ = new Director(backend);
  return instance_;
}

void Director::destroy() {
  Director* d = instance_;
  if (!d) return;
  // Take the scene down while every service still works, then forget the director so nodes
  // released during the teardown no longer reach it. The nodes leave without pausing or
  // stopping their actions, schedules and listeners one by one (isTearingDown): no frame runs
  // again, and they are all dropped here. Fingers still down are dropped without
  // call-backs: the game is going away, not being told about a cancelled touch.
  d->impl_->dispatcher.removeAllEventListeners();
  d->tearingDown_ = true;
  if (d->impl_->scene) {
    Ptr<Scene> scene = std::move(d->impl_->scene);
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
  }
  d->impl_->actionManager.removeAllActions();
  d->impl_->scheduler.unscheduleAll();
  d->impl_->dispatcher.removeAllEventListeners();
  instance_ = nullptr;
  delete d;
}

Director::Director(Backend& backend) : impl_(std::make_unique<Impl>(backend)) {
  impl_->design = backend.frameSize();
  impl_->updateProjection();
}

Director::~Director() = default;

Backend& Director::backend() const { return impl_->backend; }

// --- Frame and design resolution ---

Size Director::getFrameSize() const { return impl_->backend.frameSize(); }

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  impl_->design = {width, height};
  impl_->policy = policy;
  impl_->updateProjection();
}

Size Director::getDesignResolutionSize() const { return impl_->design; }
ResolutionPolicy Director::getResolutionPolicy() const { return impl_->policy; }
Size Director::getVisibleSize() const { return impl_->visibleSize; }
Vec2 Director::getVisibleOrigin() const { return impl_->visibleOrigin; }
Size Director::getWinSize() const { return impl_->design; }
void Director::setContentScaleFactor(float factor) {
  if (factor > 0) impl_->contentScale = factor;
}
float Director::getContentScaleFactor() const { return impl_->contentScale; }

Vec2 Director::frameToDesign(Vec2 p) const {
  const float yUp = impl_->backend.frameSize().height - p.y;
  return {(p.x - impl_->offset.x) / impl_->scale, (yUp - impl_->offset.y) / impl_->scale};
}

Vec2 Director::designToFrame(Vec2 d) const {
  const float yUp = d.y * impl_->scale + impl_->offset.y;
  return {d.x * impl_->scale + impl_->offset.x, impl_->backend.frameSize().height - yUp};
}

float Director::getDesignScale() const { return impl_->scale; }
Vec2 Director::getDesignOffset() const { return impl_->offset; }
float Director::getWindowPixelsPerDesignUnit() const {
  return impl_->scale * impl_->backend.windowPixelsPerFramePixel();
}

// --- Frame loop ---

void Director::setAnimationInterval(double seconds) {
  if (seconds > 0) impl_->interval = seconds;
}
double Director::getAnimationInterval() const { return impl_->interval; }
void Director::setDisplayStats(bool on) { impl_->displayStats = on; }
void Director::stopAnimation() {
  impl_->animating = false;
  impl_->dispatcher.cancelAllTouches();
}
void Director::startAnimation() { impl_->animating = true; }
bool Director::isAnimationRunning() const { return impl_->animating; }

void Director::Impl::handleAppEvent(AppEvent e) {
  switch (e) {
    case AppEvent::Quit:
      ending = true;
      break;
    case AppEvent::EnterBackground:
      dispatcher.cancelAllTouches();
      if (app) app->applicationDidEnterBackground();
      break;
    case AppEvent::EnterForeground:
      if (app) app->applicationWillEnterForeground();
      break;
  }
}

void Director::Impl::dispatchTouches(const std::vector<TouchInput>& touches, Director& d) {
  for (const TouchInput& t : touches) {
    if (!animating) break;  // a hook may stop the loop between two touches
    dispatcher.dispatchTouch(t.id, t.phase, d.frameToDesign(t.framePoint), scene.get());
  }
}

void Director::mainLoop(float dt) {
  Impl& m = *impl_;
  if (m.backend.frameSize() != m.frame) m.updateProjection();  // the window was resized
  const InputBatch input = m.backend.pollInput();
  for (AppEvent e : input.appEvents) m.handleAppEvent(e);
  // Every setting the frame changed reaches the disk in one write at its end.
  if (!m.animating) {
    if (m.store) m.store->flushChanges();
    return;
  }
  // The scene stays alive for the whole frame, whatever the call-backs do.
  const Ptr<Scene> scene = m.scene;
  m.dispatchTouches(input.touches, *this);
  for (const KeyInput& key : input.keys) {
    if (!m.animating) break;
    m.dispatcher.dispatchKey(key, scene.get());
  }
  if (m.animating) {
    m.scheduler.update(dt);
    m.actionManager.update(dt * m.scheduler.getTimeScale());
  }
  // A frame after the quit would be drawn for nobody.
  if (!m.ending) m.drawScene(false);
  ++m.frames;
  m.totalTime += static_cast<double>(dt);
  m.runCaptures();
  if (m.store) m.store->flushChanges();
}

bool Director::launch(Application& app) {
  impl_->app = &app;
  return app.applicationDidFinishLaunching();
}

int Director::run(Application& app) {
  if (!launch(app)) return 1;
  double last = impl_->backend.now();
  while (!impl_->ending) {
    impl_->backend.waitForNextFrame(impl_->interval);
    const double now = impl_->backend.now();
    // A long stall (debugger, suspended window) must not make the game jump ahead.
    const double dt = std::min(now - last, 0.25);
    last = now;
    mainLoop(static_cast<float>(dt));
  }
  impl_->app = nullptr;
  return 0;
}

void Director::end() { impl_->ending = true; }
bool Director::isEnding() const { return impl_->ending; }

// --- Screen capture ---

CaptureResult Director::captureScreen(const std::filesystem::path& png, CaptureCallback done) {
  const std::filesystem::path full =
      png.is_absolute() ? png : impl_->backend.writableFolder() / png;
  if (impl_->drawing) {
    impl_->captures.push_back({full, std::move(done)});
    return CaptureResult::Ok;  // reported to `done` after the frame
  }
  impl_->drawScene(true);  // the picture shows the scene as it stands now
  const CaptureResult r = impl_->backend.capture(full);
  if (done) done(r, full);
  return r;
}

void Director::Impl::drawScene(bool force) {
  // The scene is drawn into a list first (cheap: no pixels); only a list that differs from
  // the frame on screen reaches the backend. Animations change the list every frame, so they
  // run at the full rate; a screen at rest draws nothing.
  drawing = true;
  drawList.begin(scale, scale, offset);
  if (scene) {
    Node::DrawContext ctx(drawList);
    if (copiesUnchangedDrawing) ctx.frame = &drawList;
    scene->visit(ctx, Affine{}, kOpaqueWhite);
  }
  // The backend is asked first: one that must see every frame (the browser's, a script's)
  // spares the comparison.
  if (force || !backend.mayKeepLastFrame() || !drawList.sameAsKept()) drawList.replayAndKeep();
  drawing = false;
}

void Director::Impl::runCaptures() {
  auto pending = std::move(captures);
  captures.clear();
  for (auto& c : pending) {
    const CaptureResult r = backend.capture(c.file);
    if (c.done) c.done(r, c.file);
  }
}

// --- Scene ---

void Director::runWithScene(const Ptr<Scene>& scene) {
  if (!scene || scene == impl_->scene) return;
  impl_->dispatcher.cancelAllTouches();
  if (Ptr<Scene> old = std::move(impl_->scene)) {
    if (old->isRunning()) old->onExit();
    old->cleanup();
  }
  impl_->scene = scene;
  scene->onEnter();
}

Scene* Director::getRunningScene() const { return impl_->scene.get(); }

// --- Services ---

Scheduler& Director::getScheduler() const { return impl_->scheduler; }
ActionManager& Director::getActionManager() const { return impl_->actionManager; }
EventDispatcher& Director::getEventDispatcher() const { return impl_->dispatcher; }
TextureCache& Director::getTextureCache() const { return impl_->textures; }
AudioEngine& Director::getAudioEngine() const { return impl_->audio; }
FileLocator& Director::getFileLocator() const { return impl_->locator; }
SettingsStore* Director::getSettingsStore() const { return impl_->store; }
void Director::setSettingsStore(SettingsStore* store) { impl_->store = store; }

unsigned long long Director::getTotalFrames() const { return impl_->frames; }

void Director::setCopiesUnchangedDrawing(bool copies) { impl_->copiesUnchangedDrawing = copies; }

Director::DrawingStats Director::getLastFrameDrawing() const {
  return {impl_->drawList.lastWalk().size(), impl_->drawList.copiedLast()};
}
double Director::getTotalTime() const { return impl_->totalTime; }

}  // namespace qe

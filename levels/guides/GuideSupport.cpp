#include "levels/guides/GuideSupport.h"

#include "app/MainScene.h"
#include "board/startup/StartupSupport.h"
#include "levels/guides/TipsBook.h"

namespace guides {
namespace {

constexpr int kTipsZ = 18;      // above the board's layers and the win's star burst
constexpr float kTextAbove = 635;  // the page text's centre above the layout margin

}  // namespace

void holdSwipes(MainScene& scene) { startup::pauseSwipes(scene); }

bool startupWaiting(const MainScene& scene) {
  const StartupTouchState& t = scene.startupTouch;
  if (startup::pending(t.extraCard) || startup::pending(t.selector)) return true;
  for (const auto& listener : t.choices) {
    if (startup::pending(listener)) return true;
  }
  for (const auto& column : t.copies) {
    for (const auto& listener : column) {
      if (startup::pending(listener)) return true;
    }
  }
  for (const auto& listener : t.iconListeners) {
    if (startup::pending(listener)) return true;
  }
  return false;
}

void releaseSwipes(MainScene& scene) {
  if (startupWaiting(scene) || !scene.guides.frames.empty()) return;
  startup::resumeSwipes(scene);
}

TipsBook& book(MainScene& scene) {
  if (!scene.guides.book) {
    const qe::Size size = scene.layout.visibleSize;
    const qe::Vec2 centre(size.width / 2, size.height / 2);
    TipsBook::Handlers handlers;
    handlers.previous = [&scene] { scene.calllasttip(); };
    handlers.next = [&scene] { scene.callnexttip(); };
    handlers.close = [&scene] { scene.callclosetip(); };
    scene.guides.book =
        TipsBook::create(centre, static_cast<float>(scene.layout.margin) + kTextAbove, std::move(handlers));
    scene.addChild(scene.guides.book, kTipsZ);
  }
  return *scene.guides.book;
}

}  // namespace guides

/*
 * Controls when the scene hears swipes and builds the tips panel on demand. Holding is
 * unconditional, while releasing first checks the start-up listeners and the guide frames, so
 * closing one panel cannot free swipes that another step still needs held. The panel is kept in
 * scene.guides.book, and its buttons call back into the scene, whose tip methods fetch the same
 * panel through book(). The cover's language button and credits are added in the same step that
 * builds the panel.
 */
#include "levels/guides/GuideSupport.h"

#include "app/MainScene.h"
#include "board/startup/StartupSupport.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "levels/guides/TipsBook.h"
#include "shell/Look.h"
#include "shell/text/Language.h"

namespace guides {
namespace {

constexpr int kTipsZ = 18;      // above the board's layers and the win's star burst
constexpr float kTextAbove = 635;  // the page text's centre above the layout margin

constexpr qe::Color4B kTextColor = look::kText4;

// The cover's language button and credits, which the language switch changes in place.
void addLanguageCorner(MainScene& scene, qe::Node& cover, qe::Vec2 centre) {
  // Picks the button picture and the credits for the language in use now; both nodes are stored in
  // scene.language so that they can be reached later.
  const texts::LanguageResources& res = texts::resources(scene.language.index);
  scene.language.languageButton = qe::Sprite::create(res.languageButton);
  qe::Ptr<qe::MenuItemSprite> item =
      qe::MenuItemSprite::create(scene.language.languageButton, nullptr, [&scene](qe::MenuItem*) { scene.calllang(); });
  item->setPosition(centre + qe::Vec2(0, -250));
  scene.language.languageItem = item;
  qe::Ptr<qe::Menu> menu = qe::Menu::create({item});
  menu->setPosition(0, 0);
  cover.addChild(menu, 2);
  scene.language.creditsLabel =
      qe::Label::createWithTTF(res.credits, res.creditsFont, static_cast<float>(res.creditsSize));
  scene.language.creditsLabel->setTextColor(kTextColor);
  scene.language.creditsLabel->setPosition(centre + qe::Vec2(0, -420));
  cover.addChild(scene.language.creditsLabel, 1);
}

}  // namespace

// No holds are counted here: after several of them, one successful releaseSwipes is enough.
void holdSwipes(MainScene& scene) { startup::pauseSwipes(scene); }

// Stops at the first pending listener; only when the single ones and all three groups are idle is
// the answer false.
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
  // A guide must empty its frames before calling this, as the end of showframe's blink does; with
  // frames still listed the call changes nothing.
  if (startupWaiting(scene) || !scene.guides.frames.empty()) return;
  startup::resumeSwipes(scene);
}

TipsBook& book(MainScene& scene) {
  if (!scene.guides.book) {
    const qe::Size size = scene.layout.visibleSize;
    const qe::Vec2 centre(size.width / 2, size.height / 2);
    TipsBook::Handlers handlers;
    // The handlers hold the scene by reference, so the panel must not outlive it.
    handlers.previous = [&scene] { scene.calllasttip(); };
    handlers.next = [&scene] { scene.callnexttip(); };
    handlers.close = [&scene] { scene.callclosetip(); };
    scene.guides.book =
        TipsBook::create(centre, static_cast<float>(scene.layout.margin) + kTextAbove, std::move(handlers));
    scene.addChild(scene.guides.book, kTipsZ);
    // Done inside the first-use branch, since a second run would stack another button and credits
    // on the cover.
    addLanguageCorner(scene, *scene.guides.book->cover(), centre);
  }
  return *scene.guides.book;
}

}  // namespace guides

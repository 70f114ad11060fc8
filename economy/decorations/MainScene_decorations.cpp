// Decorations: the shop where coins buy backgrounds and card faces, and the background the
// play screen shows.

#include <string>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "board/Random.h"
#include "economy/decorations/DecorationShop.h"
#include "economy/decorations/Decorations.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "shell/SoundGate.h"
#include "shell/hud/WhiteSheet.h"
#include "shell/settings/OffsetCoding.h"
#include "shell/settings/SavedKeys.h"

namespace {

namespace keys = settings::keys;
using decorations::kBackgrounds;
using decorations::kCardFaces;
using Mark = DecorationShop::Mark;

// The shop (15) stands above the white sheet (13), which covers the rest of the screen while the
// shop is open. The flash (4) is drawn just above the play background (3).
constexpr int kShopZ = 15;
constexpr int kOverlayOpenZ = 13;
constexpr int kBackgroundZ = 3;
constexpr int kFlashZ = 4;
constexpr float kFade = 0.5f;

const char* inUseKey(int category) {
  return category == kCardFaces ? keys::kZsCardUsed : keys::kZsNowUsed;
}

// Ownership is stored as the item's own number in encoded form, not as a yes/no flag, so an entry
// counts only when it equals the code of this very item. callzsmenu writes the same code when it
// sells one.
bool owned(MainScene& scene, int category, int item) {
  return scene.getIntegerForKey(keys::decorationKey(category, item).c_str()) ==
         settings::kDecorationCode.encode(item);
}

// The item in use; one that names no item of the category (a damaged entry) reads as item 0.
int inUse(MainScene& scene, int category) {
  const int item = settings::kDecorationCode.decode(scene.getIntegerForKey(inUseKey(category)));
  // The result indexes the background array in changeback, so it has to be in range here.
  return decorations::validItem(category, item) ? item : 0;
}

// Every owned item of the category shows "usable.png", the one in use "checked.png".
void refreshMarks(MainScene& scene, DecorationShop& shop, int category) {
  // Ownership is tested before use: an item that is not owned keeps its price even if the in-use
  // entry names it.
  const int used = inUse(scene, category);
  for (int i = 0; i < decorations::itemCount(category); ++i) {
    if (!owned(scene, category, i)) {
      shop.setMark(category, i, Mark::Price);
    } else {
      shop.setMark(category, i, i == used ? Mark::Checked : Mark::Usable);
    }
  }
}

// Pads for the purchase log: 7 becomes "07", while 12 stays "12".
std::string twoDigits(int n) {
  const std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

// The shop is built on the first call and kept as a child of the scene, so later calls only open
// it again. A call while it is open or still closing does nothing.
void MainScene::callzs() {
  if (decorations.shop && (decorations.shop->isOpen() || decorations.shop->isClosing())) return;
  soundgate::playEffect("pop.mp3");
  if (!decorations.shop) {
    DecorationShop::Handlers handlers;
    handlers.backgrounds = [this] { callzsbg(); };
    handlers.cards = [this] { callzscard(); };
    handlers.item = [this](int category, int item) { callzsmenu(category, item); };
    handlers.close = [this] { callclosezs(); };
    decorations.shop = DecorationShop::create(
        qe::Vec2(layout.visibleSize.width / 2, layout.visibleSize.height / 2), decorations.prices,
        this, std::move(handlers));
    addChild(decorations.shop, kShopZ);
  }
  flow.overlay = true;  // no level-select gesture under the shop
  if (qe::Sprite* white = screens.whiteOverlay.get()) whitesheet::fadeIn(*white, kOverlayOpenZ);
  // gethint() counts units of ten coins, so 7 units are shown as 70.
  decorations.shop->open(language.index, gethint() * 10);
  // Both categories are marked now because switching tabs does not refresh any marks.
  refreshMarks(*this, *decorations.shop, kBackgrounds);
  refreshMarks(*this, *decorations.shop, kCardFaces);
}

void MainScene::callzsbg() {
  if (!decorations.shop || !decorations.shop->isOpen()) return;
  soundgate::playEffect("pop.mp3");
  decorations.shop->showTab(kBackgrounds);
}

void MainScene::callzscard() {
  if (!decorations.shop || !decorations.shop->isOpen()) return;
  soundgate::playEffect("pop.mp3");
  decorations.shop->showTab(kCardFaces);
}

// One tap handler both buys and selects: an item that is not owned is paid for first, then put in
// use in the same call, while an owned one is just put in use.
void MainScene::callzsmenu(int category, int item) {
  DecorationShop* shop = decorations.shop.get();
  if (shop == nullptr || !shop->isOpen() || shop->isClosing()) return;
  // The check comes before the item number is used to index the price table.
  if (!decorations::validItem(category, item)) return;
  const int code = settings::kDecorationCode.encode(item);
  if (!owned(*this, category, item)) {
    // Categories are numbered from 1, the outer price array from 0.
    const int price = decorations.prices[static_cast<std::size_t>(category - 1)]
                                        [static_cast<std::size_t>(item)];
    const int units = gethint();
    // Prices are in coins and the balance in units of ten: for a price of 300, 29 units make 290
    // and are refused, 30 units are enough.
    if (units * 10 < price) {
      soundgate::playEffect("popout2.mp3");
      shop->flashCoins();
      return;
    }
    soundgate::playEffect("pop.mp3");
    // The label gets the balance from before the purchase together with the change in units, for
    // example 45 and -30.
    runlabel(shop->coinLabel(), units, -price / 10);
    // The item first, then the coins: a game killed in between never takes coins for nothing.
    setIntegerForKey(keys::decorationKey(category, item).c_str(), code);
    sethint(-price / 10);
    logflurry("BuyZS", twoDigits(category), "Category", twoDigits(item), "No.");
  } else {
    soundgate::playEffect("pop.mp3");
  }
  shop->pulse(category, item);
  // changeback(0) reads this entry, so a new background is seen the next time that call is made.
  setIntegerForKey(inUseKey(category), code);
  refreshMarks(*this, *shop, category);
}

void MainScene::callclosezs() {
  DecorationShop* shop = decorations.shop.get();
  if (shop == nullptr || !shop->isOpen() || shop->isClosing()) return;
  soundgate::playEffect("popout.mp3");
  if (qe::Sprite* white = screens.whiteOverlay.get()) whitesheet::fadeOut(*white);
  // The overlay mark is cleared in the callback handed to close, not at the tap, so it stays set
  // until the shop runs that callback.
  shop->close([this] { flow.overlay = false; });
}

// With k 0 the menu background fades into the one in use and a flash plays; with 1 the menu
// background returns without a flash; with 2 there is only the flash. Other values just update the
// call counters.
void MainScene::changeback(int k) {
  ++calls.changeback;
  calls.lastBack = k;
  qe::Sprite* menuBack = screens.background.get();
  if (k == 0) {
    const int b = inUse(*this, kBackgrounds);
    // Each background sprite is made the first time it is needed, takes its scale and position
    // from the menu background, and is kept for later.
    qe::Ptr<qe::Sprite>& back = decorations.backgrounds[static_cast<std::size_t>(b)];
    if (!back) {
      back = qe::Sprite::create(decorations::backgroundImage(b));
      if (menuBack != nullptr) {
        back->setScale(menuBack->getScaleX(), menuBack->getScaleY());
        back->setPosition(menuBack->getPosition());
      }
      addChild(back, kBackgroundZ);
    }
    if (menuBack != nullptr) {
      // A fade that is still running is stopped first, or two actions would set the same opacity.
      menuBack->stopAllActionsByTag(tags::kBackFade);
      auto out = qe::FadeOut::create(kFade);
      out->setTag(tags::kBackFade);
      menuBack->runAction(out);
    }
    back->stopAllActionsByTag(tags::kBackFade);
    back->setVisible(true);
    back->setOpacity(0);
    auto in = qe::FadeIn::create(kFade);
    in->setTag(tags::kBackFade);
    back->runAction(in);
    // Remembered so that k 1 fades out the sprite really on screen, even if another background was
    // chosen in the meantime.
    decorations.shownBackground = b;
  } else if (k == 1) {
    if (menuBack != nullptr) {
      menuBack->stopAllActionsByTag(tags::kBackFade);
      auto in = qe::FadeIn::create(kFade);
      in->setTag(tags::kBackFade);
      menuBack->runAction(in);
    }
    if (qe::Sprite* back =
            decorations.backgrounds[static_cast<std::size_t>(decorations.shownBackground)].get()) {
      back->stopAllActionsByTag(tags::kBackFade);
      // The sprite is hidden once it has faded. If k 0 comes within that half second, stopping the
      // tagged sequence drops the hiding too, so the background stays visible.
      auto out = qe::Sequence::create(qe::FadeOut::create(kFade),
                                      qe::CallFunc::create([back] { back->setVisible(false); }));
      out->setTag(tags::kBackFade);
      back->runAction(out);
    }
    return;  // no flash on the way home
  } else if (k != 2) {
    return;
  }
  qe::Ptr<qe::Sprite> flash = qe::Sprite::create("flash.png");
  flash->setTag(tags::kFlash);
  // The flash starts on the bottom edge at a random x from 0 to 1079.
  flash->setPosition(static_cast<float>(randomUint32() % 1080u), 0);
  flash->setOpacity(100);
  addChild(flash, kFlashZ);
  // Fading and growing to scale 20 run together for half a second, then the sprite removes itself.
  flash->runAction(qe::Sequence::create(
      qe::Spawn::create(qe::FadeOut::create(kFade), qe::ScaleTo::create(kFade, 20)),
      qe::RemoveSelf::create()));
}

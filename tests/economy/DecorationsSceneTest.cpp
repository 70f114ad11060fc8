// The decorations shop on the game scene: what the items show, buying with exactly enough and
// too few coins, choosing, and the chosen background and card face on the play screen.

#include <gtest/gtest.h>

#include <string>

#include "board/CardSprite.h"
#include "economy/decorations/DecorationShop.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/store/MemoryMedium.h"
#include "levels/select/NMenu.h"
#include "shell/settings/StartupSettings.h"
#include "app/Tags.h"
#include "tests/economy/EconomyRunner.h"

namespace {

using economytest::EconomyRunner;
using Mark = DecorationShop::Mark;
namespace keys = settings::keys;
constexpr int kBg = 1;
constexpr int kCard = 2;

// A player after the first start's defaults (item 0 of each kind owned and in use).
auto shopper(int units) {
  return [units](qe::SettingsStore& s) {
    settings::writeStartupSettings(&s);
    flowtest::player(0, units)(s);
    settings::setEncipheredInt(&s, keys::kIsZsOpened, keys::kZsOpenedMarker);
  };
}

struct Shop : EconomyRunner {
  explicit Shop(int units) : EconomyRunner(std::nullopt, 0, shopper(units)) {
    scene->callzs();
    runner.advance(0.7);
  }
  DecorationShop& shop() { return *scene->decorations.shop; }
  int used(const char* key) { return settings::kDecorationCode.decode(enciphered(key)); }
  bool owns(int category, int item) {
    const int saved = enciphered(keys::decorationKey(category, item));
    return saved == settings::kDecorationCode.encode(item);
  }
  bool priceShown(int category, int item) {
    return shop().item(category, item)->getChildByTag(1)->getChildByTag(2)->isVisible();
  }
};

TEST(DecorationShop, OpensWithItsTabsGridsAndMarks) {
  Shop s(0);
  DecorationShop& shop = s.shop();
  EXPECT_TRUE(s.playedAt("pop.mp3", 0).size() >= 1u);
  EXPECT_FLOAT_EQ(shop.content()->getPositionX(), 0);
  EXPECT_TRUE(s.scene->flow.overlay);
  EXPECT_TRUE(s.scene->screens.whiteOverlay->isVisible());
  EXPECT_EQ(shop.content()->getChildByName("zsmenutop"), shop.tab(kBg)->getParent());
  EXPECT_EQ(shop.view(kBg)->getName(), "scrollview1");
  EXPECT_EQ(shop.view(kCard)->getName(), "scrollview2");
  EXPECT_TRUE(shop.view(kBg)->isVisible());
  EXPECT_FALSE(shop.view(kCard)->isVisible());
  EXPECT_EQ(shop.itemMenu(kBg)->getName(), "zsmenu");
  EXPECT_EQ(shop.item(kCard, 13)->getTag(), 13);
  EXPECT_EQ(shop.item(kBg, 8), nullptr);
  EXPECT_EQ(shop.item(kCard, 14), nullptr);
  EXPECT_EQ(shop.mark(kBg, 0), Mark::Checked);
  EXPECT_EQ(shop.mark(kCard, 0), Mark::Checked);
  const struct {
    int category, item;
    const char* price;
  } prices[] = {{kBg, 1, "2000"}, {kBg, 3, "2000"}, {kBg, 4, "1000"}, {kBg, 7, "1000"},
                {kCard, 8, "2000"}, {kCard, 9, "1000"}, {kCard, 13, "1000"}};
  for (const auto& p : prices) {
    EXPECT_EQ(shop.mark(p.category, p.item), Mark::Price);
    auto* label = shop.item(p.category, p.item)->getChildByTag(1)->getChildByTag<qe::Label>(2);
    EXPECT_EQ(label->getString(), p.price) << p.category << " " << p.item;
  }

  s.scene->callzscard();
  EXPECT_FALSE(shop.view(kBg)->isVisible());
  EXPECT_TRUE(shop.view(kCard)->isVisible());
  EXPECT_EQ(shop.tab(kCard)->getColor(), (qe::Color3B{62, 68, 84}));
  EXPECT_EQ(shop.tab(kBg)->getColor(), (qe::Color3B{150, 150, 150}));
}

// 2000 coins buy a 2000-coin item and leave 0; 1990 coins are refused with the red flash.
TEST(DecorationShop, ExactlyEnoughCoinsBuyAndTooFewAreRefused) {
  const struct {
    int units, category, item;
    bool bought;
  } cases[] = {
      {200, kBg, 1, true}, {199, kBg, 1, false}, {100, kCard, 9, true}, {99, kCard, 13, false},
      {100, kBg, 4, true},
  };
  for (const auto& c : cases) {
    Shop s(c.units);
    const double t = s.runner.now();
    s.scene->callzsmenu(c.category, c.item);
    const std::string what = std::to_string(c.units) + " units for " +
                             std::to_string(c.category) + "/" + std::to_string(c.item);
    EXPECT_EQ(s.owns(c.category, c.item), c.bought) << what;
    s.runner.advance(0.1);
    const qe::Color3B counter = s.shop().coinLabel()->getColor();
    s.runner.advance(1.0);
    if (c.bought) {
      EXPECT_EQ(s.coins(), 0) << what;
      EXPECT_EQ(s.shop().coinLabel()->getString(), "0") << what;
      EXPECT_EQ(s.used(c.category == kBg ? keys::kZsNowUsed : keys::kZsCardUsed), c.item) << what;
      EXPECT_EQ(s.shop().mark(c.category, c.item), Mark::Checked) << what;
      EXPECT_EQ(s.shop().mark(c.category, 0), Mark::Usable) << what;
      EXPECT_FALSE(s.priceShown(c.category, c.item)) << what;
      EXPECT_EQ(s.scene->calls.analytics.back(),
                "BuyZS:0" + std::to_string(c.category) + ":Category:" +
                    (c.item < 10 ? "0" : "") + std::to_string(c.item) + ":No.")
          << what;
      EXPECT_TRUE(s.playedAt("popout2.mp3", t).empty()) << what;
    } else {
      EXPECT_EQ(s.coins(), c.units) << what;
      EXPECT_EQ(counter, (qe::Color3B{255, 0, 0})) << what;  // red at 0.1 s
      EXPECT_EQ(s.shop().coinLabel()->getColor(), (qe::Color3B{62, 68, 84})) << what;
      EXPECT_EQ(s.playedAt("popout2.mp3", t).size(), 1u) << what;
      EXPECT_EQ(s.shop().mark(c.category, c.item), Mark::Price) << what;
      EXPECT_EQ(s.shop().mark(c.category, 0), Mark::Checked) << what;
    }
  }
}

// A game killed after any write of a purchase never finds the coins gone without the item.
TEST(DecorationShop, TheItemIsSavedBeforeTheCoinsAreTaken) {
  Shop s(200);
  const std::size_t before = s.medium->writes().size();
  s.scene->callzsmenu(kBg, 2);
  ASSERT_TRUE(s.owns(kBg, 2));
  for (std::size_t i = before; i < s.medium->writes().size(); ++i) {
    qe::SettingsStore saved(std::make_unique<qe::MemoryMedium>(s.medium->writes()[i]));
    const int units =
        settings::kHintsCode.decode(settings::getEncipheredInt(&saved, keys::kHintss));
    const bool item = settings::getEncipheredInt(&saved, keys::decorationKey(kBg, 2)) ==
                      settings::kDecorationCode.encode(2);
    EXPECT_TRUE(units == 200 || item) << "write " << i;
  }
}

// Choosing card face 10 after 12 was in use leaves only 10 checked; owned items show usable.
TEST(DecorationShop, ChoosingAnOwnedItemMovesTheCheckMark) {
  Shop s(300);
  s.scene->callzscard();
  s.scene->callzsmenu(kCard, 12);
  s.scene->callzsmenu(kCard, 10);
  s.runner.advance(0.3);
  EXPECT_EQ(s.coins(), 100);
  s.scene->callzsmenu(kCard, 12);  // owned now: chosen again for free
  s.scene->callzsmenu(kCard, 10);
  EXPECT_EQ(s.coins(), 100);
  EXPECT_EQ(s.used(keys::kZsCardUsed), 10);
  for (int i = 0; i < 14; ++i) {
    const Mark want = i == 10 ? Mark::Checked : (i == 0 || i == 12) ? Mark::Usable : Mark::Price;
    EXPECT_EQ(s.shop().mark(kCard, i), want) << i;
  }
  EXPECT_EQ(s.shop().mark(kBg, 0), Mark::Checked);  // the other category is left alone
}

TEST(DecorationShop, ClosingSlidesAwayOnceAndLetsTheMenuBack) {
  Shop s(0);
  const double t = s.runner.now();
  s.scene->callclosezs();
  s.runner.advance(0.2);
  s.scene->callclosezs();           // a second tap while it slides
  s.scene->callzsmenu(kBg, 0);      // and a tap on an item
  s.runner.advance(0.4);
  EXPECT_EQ(s.playedAt("popout.mp3", t).size(), 1u);
  EXPECT_EQ(s.playedAt("pop.mp3", t).size(), 0u);
  EXPECT_FALSE(s.shop().content()->isVisible());
  EXPECT_FALSE(s.shop().isOpen());
  EXPECT_FALSE(s.scene->flow.overlay);
  EXPECT_FALSE(s.scene->screens.whiteOverlay->isVisible());
  EXPECT_EQ(s.scene->screens.whiteOverlay->getLocalZOrder(), 8);
  s.scene->callzs();  // and it opens again
  s.runner.advance(0.7);
  EXPECT_FLOAT_EQ(s.shop().content()->getPositionX(), 0);
}

// The background chosen shows when a level starts and goes when the player goes home; the
// card face chosen is on the cards of the next board.
TEST(DecorationShop, TheChosenDecorationsShowOnTheBoard) {
  Shop s(400);
  s.scene->callzsmenu(kBg, 3);
  s.scene->callzscard();
  s.scene->callzsmenu(kCard, 2);
  s.scene->callclosezs();
  s.runner.advance(0.6);
  s.startFromSelect(1);
  qe::Sprite* back = s.scene->decorations.backgrounds[3].get();
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->isVisible());
  EXPECT_EQ(back->getTextureName(), "backc3.png");
  EXPECT_EQ(back->getOpacity(), 255);
  EXPECT_EQ(s.scene->screens.background->getOpacity(), 0);
  EXPECT_EQ(s.card(0, 0).getDecoration()->getTextureName(), "0202.png");

  s.scene->callhome();
  s.runner.advance(2.5);
  EXPECT_FALSE(back->isVisible());
  EXPECT_EQ(s.scene->screens.background->getOpacity(), 255);
}

// A damaged "ZSNOWUSED" names no background: the play screen shows the first one.
TEST(DecorationShop, ADamagedBackgroundChoiceShowsTheFirstBackground) {
  const settings::OffsetCode& code = settings::kDecorationCode;
  for (const int saved : {0, code.encode(8), code.encode(-1)}) {
    EconomyRunner s(std::nullopt, 0, [saved](qe::SettingsStore& st) {
      shopper(0)(st);
      settings::setEncipheredInt(&st, keys::kZsNowUsed, saved);
    });
    s.scene->changeback(0);
    s.runner.advance(0.6);
    ASSERT_NE(s.scene->decorations.backgrounds[0], nullptr) << saved;
    EXPECT_TRUE(s.scene->decorations.backgrounds[0]->isVisible()) << saved;
    EXPECT_EQ(s.scene->decorations.shownBackground, 0);
  }
}

// Each start of a level or a time game flashes once: "flash.png" at opacity 100, grown and
// gone in 0.5 s.
TEST(DecorationShop, TheFlashFadesOutGrowingAndIsRemoved) {
  Shop s(0);
  s.scene->changeback(2);
  qe::Node* flash = s.scene->getChildByTag(tags::kFlash);
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->getOpacity(), 100);
  EXPECT_EQ(flash->getPositionY(), 0);
  EXPECT_LT(flash->getPositionX(), 1080);
  s.runner.advance(0.55);
  EXPECT_EQ(s.scene->getChildByTag(tags::kFlash), nullptr);
}

}  // namespace

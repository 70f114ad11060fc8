// The title screen's menu bar: opening and closing, which presses it takes, the panels that
// hold it, and the sound switch.

#include <gtest/gtest.h>

#include <algorithm>

#include "economy/decorations/DecorationShop.h"
#include "engine/AudioEngine.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "levels/ScreenValue.h"
#include "levels/guides/TipsBook.h"
#include "shell/settings/SavedKeys.h"
#include "tests/shell/menu/TitleFixture.h"

namespace {

using titletest::Title;

// Counting the plays lets a test tell one sound from two, which playedSince() cannot.
int countPlayed(const Title& s, const std::string& file, double since) {
  const auto effects = s.runner.effectsSince(since);
  return static_cast<int>(std::count(effects.begin(), effects.end(), file));
}

// Height of the icons while the bar is open. It moves with the layout's margin, so it is worked
// out per scene; with the bar closed the icons stand 180 lower.
float barLine(const Title& s) { return 123 + static_cast<float>(s.scene->layout.margin); }

TEST(MenuBar, ADoublePressOpensItOnce) {
  Title s;
  s.runner.advance(1);
  const double t = s.runner.now();
  s.tapMenu();
  // Called directly, past the hit test: the first tap has already hidden the menu area, so a check
  // inside callmenu() has to refuse this press.
  s.scene->callmenu();  // the second press, however it comes
  s.tapMenu();
  s.runner.advance(1);
  s.scene->callmenu();  // and once it is open
  s.runner.advance(1);
  // Four presses since t, yet one sound: none of the last three started another opening.
  EXPECT_EQ(countPlayed(s, "pop.mp3", t), 1);
  EXPECT_TRUE(s.scene->mainMenu.open);
  const float cx = s.centreX();
  EXPECT_FLOAT_EQ(s.bar().leftDoor()->getPositionX(), cx - 490);
  EXPECT_FLOAT_EQ(s.bar().rightDoor()->getPositionX(), cx + 490);
  for (int i = 0; i < MenuBar::kIcons; ++i) {
    EXPECT_FLOAT_EQ(s.bar().icon(i)->getPositionY(), barLine(s)) << i;
  }
}

TEST(MenuBar, OpensInTwoStagesAndTakesPressesOnlyWhenOpen) {
  Title s;
  s.runner.advance(1);
  s.tapMenu();
  EXPECT_TRUE(s.scene->mainMenu.busy);
  EXPECT_FALSE(s.bar().menuArea()->isVisible());
  EXPECT_FALSE(s.titles().button(TitleButtons::kClassic)->isEnabled());  // off while it opens
  // The bar is open after 0.3 + 0.35 = 0.65 s. The checks here fall at 0.55 s, just before that,
  // and at 0.7 s, just after, so a change to either duration can mean moving both waits.
  s.runner.advance(0.55);  // the pulse (0.3 s), the doors on their way (0.35 s)
  EXPECT_FALSE(s.bar().iconArea(MenuBar::kClose)->isVisible());
  EXPECT_TRUE(s.scene->mainMenu.busy);
  s.runner.advance(0.15);  // the right door has arrived
  EXPECT_TRUE(s.bar().iconArea(MenuBar::kClose)->isVisible());
  EXPECT_FALSE(s.scene->mainMenu.busy);
  EXPECT_TRUE(s.scene->mainMenu.open);
  EXPECT_TRUE(s.titles().button(TitleButtons::kClassic)->isEnabled());
}

TEST(MenuBar, TheCloseIconClosesItAndOnlyTheButtonsOnScreenWakeUp) {
  Title s;
  s.openMenu();
  const double t = s.runner.now();
  s.tapIcon(MenuBar::kClose);
  EXPECT_TRUE(s.runner.playedSince("popout.mp3", t));
  // Checked before any time passes: the icons and the title buttons go dead with the press itself,
  // not at the end of the closing.
  EXPECT_FALSE(s.bar().iconArea(MenuBar::kStars)->isVisible());
  EXPECT_FALSE(s.titles().button(TitleButtons::kTime)->isEnabled());
  s.runner.advance(0.5);
  EXPECT_TRUE(s.scene->mainMenu.open);  // until the bottom bar's turn ends (0.6 s)
  s.runner.advance(0.2);
  EXPECT_FALSE(s.scene->mainMenu.open);
  EXPECT_TRUE(s.bar().menuArea()->isVisible());
  const float cx = s.centreX();
  EXPECT_FLOAT_EQ(s.bar().leftDoor()->getPositionX(), cx);
  EXPECT_FLOAT_EQ(s.bar().icon(0)->getPositionY(), barLine(s) - 180);
  EXPECT_TRUE(s.titles().button(TitleButtons::kClassic)->isEnabled());
  EXPECT_TRUE(s.titles().button(TitleButtons::kTime)->isEnabled());
  // Closing must wake the two mode buttons alone. The group buttons are parked while the title
  // shows, and code that simply enabled every title button would fail here.
  for (int g = TitleButtons::kEasy; g <= TitleButtons::kUltra; ++g) {
    EXPECT_FALSE(s.titles().button(g)->isEnabled()) << "parked group button " << g;
  }
  s.openMenu();  // and it opens again
  EXPECT_TRUE(s.scene->mainMenu.open);
}

TEST(MenuBar, APressIsIgnoredWhileAGuardIsSetOrAPanelIsOpen) {
  struct Case {
    const char* what;
    void (*set)(MainScene&);
  };
  const Case cases[] = {
      {"a group opening", [](MainScene& m) { m.select.groupOpening = true; }},
      {"a grid closing", [](MainScene& m) { m.flow.closingGuard = true; }},
      {"the tips book or the shop", [](MainScene& m) { m.flow.overlay = true; }},
      {"the coin store", [](MainScene& m) { m.callstore(1); }},
      {"the daily bonus", [](MainScene& m) { m.setTitlePanelOpen(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each case, so a guard set by one cannot be what stops the press in the next.
    Title s;
    s.runner.advance(1);
    c.set(*s.scene);
    const double t = s.runner.now();
    // Called directly, so the refusal has to come from callmenu() and not from a panel lying over
    // the button.
    s.scene->callmenu();
    s.runner.advance(1);
    EXPECT_FALSE(s.scene->mainMenu.busy);
    EXPECT_FALSE(s.scene->mainMenu.open);
    EXPECT_FALSE(s.runner.playedSince("pop.mp3", t));
  }
}

// The pointer is tested first because the shop may not exist yet; a missing shop counts as closed.
// bookOpen() treats the book the same way.
bool shopOpen(const MainScene& m) { return m.decorations.shop && m.decorations.shop->isOpen(); }
bool bookOpen(const MainScene& m) { return m.guides.book && m.guides.book->isOpen(); }

TEST(MenuBar, AnOpenPanelHoldsTheIconsUnderIt) {
  Title s;
  s.openMenu();
  s.tapIcon(MenuBar::kStore);
  ASSERT_TRUE(s.scene->economy.storeOpen);
  s.runner.advance(1);
  // Taken once the slide has had a second to finish. A tap that started it again would show 0.1 s
  // later as a different position.
  const qe::Vec2 panelAt = s.scene->economy.storePanel->getPosition();
  s.tapIcon(MenuBar::kDecorations);
  s.tapIcon(MenuBar::kStars);
  s.tapIcon(MenuBar::kClose);
  s.tapIcon(MenuBar::kStore);  // a second tap on the store
  s.runner.advance(0.1);
  EXPECT_FALSE(shopOpen(*s.scene));
  EXPECT_FALSE(bookOpen(*s.scene));
  EXPECT_TRUE(s.scene->mainMenu.open);
  EXPECT_EQ(s.scene->economy.storePanel->getPosition(), panelAt);  // no second slide
  EXPECT_FALSE(s.scene->titleMenuFree());

  // Once the store is closed the same icon works, so it was the open panel that held it back.
  s.scene->cstore();
  s.runner.advance(1);
  s.tapIcon(MenuBar::kDecorations);
  s.runner.advance(0.1);
  EXPECT_TRUE(shopOpen(*s.scene));
  s.scene->callclosezs();
  s.runner.advance(1);

  // The daily bonus panel holds the bar the same way while it is open.
  s.scene->setTitlePanelOpen(true);
  s.tapIcon(MenuBar::kStars);
  s.runner.advance(0.1);
  EXPECT_FALSE(bookOpen(*s.scene));
  s.scene->setTitlePanelOpen(false);
  s.tapIcon(MenuBar::kStars);
  s.runner.advance(0.1);
  EXPECT_TRUE(bookOpen(*s.scene));
}

TEST(MenuBar, AGroupButtonPressedWhileItIsOpenClosesItSilently) {
  Title s;
  s.runner.advance(1);
  s.openGrid(TitleButtons::kEasy);
  ASSERT_EQ(s.scene->flow.screen, 1);
  s.tapMenu();  // the grid closes to the group menu and the bar opens over it
  s.runner.advance(1.5);
  ASSERT_TRUE(s.scene->mainMenu.open);
  ASSERT_EQ(s.scene->flow.screen, screenvalue::kGroupMenu);
  const double t = s.runner.now();
  // One press does two things: it picks group 2 and starts closing the bar, both visible at once.
  // The group's grid follows, and flow.screen is 2 by the end.
  s.tapTitle(TitleButtons::kNormal);
  EXPECT_TRUE(s.scene->mainMenu.closing);
  EXPECT_EQ(s.scene->select.group, 2);
  s.runner.advance(1);
  EXPECT_FALSE(s.scene->mainMenu.open);
  // The close icon plays popout.mp3; closing by way of a group button does not.
  EXPECT_FALSE(s.runner.playedSince("popout.mp3", t));
  EXPECT_EQ(s.scene->flow.screen, 2);
}

TEST(SoundSwitch, OffWhileALevelsMusicPlaysSilencesAllAndOnGivesTheTitleVolume) {
  Title s;
  s.runner.advance(1);
  // Set by hand to stand for group 1's grid, the value openGrid() reaches through the group menu.
  s.scene->flow.screen = 1;
  s.scene->level(1);
  s.runner.advance(2.5);
  const qe::HeadlessBackend& b = s.runner.backend();
  ASSERT_NE(b.currentMusic(), "test1.mp3");
  ASSERT_FLOAT_EQ(b.musicVolume(), 0.8f);

  s.scene->callvo();
  EXPECT_FLOAT_EQ(b.musicVolume(), 0);
  EXPECT_FLOAT_EQ(b.effectsVolume(), 0);
  // True under this key means the sound is off.
  EXPECT_TRUE(s.store.getBool(settings::keys::kVol));
  EXPECT_EQ(s.bar().icon(MenuBar::kSound)->getTextureName(), "menul2b1.png");
  const double t = s.runner.now();
  s.scene->callregame();  // its "pop.mp3" is held back
  EXPECT_FALSE(s.runner.playedSince("pop.mp3", t));

  // The level's music played at 0.8 before it was silenced, but switching on gives 0.65: the
  // earlier volume is not restored.
  s.scene->callvo();
  EXPECT_FLOAT_EQ(b.musicVolume(), 0.65f);
  EXPECT_FLOAT_EQ(b.effectsVolume(), 1);
  EXPECT_FALSE(s.store.getBool(settings::keys::kVol));
  EXPECT_EQ(s.bar().icon(MenuBar::kSound)->getTextureName(), "menul2b.png");
}

TEST(SoundSwitch, TheIconShowsTheSavedChoiceAtStart) {
  // This function takes the place of the fixture's default preparation, so it has to call
  // player(0) itself. It runs before the scene is created, so the choice is already saved when the
  // start looks for it.
  Title s({1080, 1920}, [](qe::SettingsStore& store) {
    flowtest::player(0)(store);
    store.setBool(settings::keys::kVol, true);
  });
  EXPECT_EQ(s.bar().icon(MenuBar::kSound)->getTextureName(), "menul2b1.png");
  EXPECT_FLOAT_EQ(s.runner.backend().musicVolume(), 0);
  EXPECT_FLOAT_EQ(s.runner.backend().effectsVolume(), 0);
  s.openMenu();
  s.tapIcon(MenuBar::kSound);
  EXPECT_FLOAT_EQ(s.runner.backend().musicVolume(), 0.65f);
  // Measured from 0, the whole run: the bar was opened while the sound was off, so that press left
  // no pop.mp3 either.
  EXPECT_FALSE(s.runner.playedSince("pop.mp3", 0));  // the switch itself is silent
}

}  // namespace

// Tip pages, the tips book and the first-time guides on the game scene, as the player sees
// them: which page opens where, what a swipe does meanwhile, and a fresh player's first levels.

#include <gtest/gtest.h>

#include <string>

#include "app/Tags.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "levels/guides/TipsBook.h"
#include "shell/text/LongTexts.h"
#include "shell/text/TipLabel.h"
#include "tests/levels/flow/FlowRunner.h"

namespace {

using flowtest::FlowRunner;
using scenetest::SceneRunner;

// A player who has seen every guide but no tip page.
auto tipsUnseen(int clear) {
  return [clear](qe::SettingsStore& store) {
    flowtest::player(clear)(store);
    for (int level = 1; level <= 141; level += 10) store.setBool(settings::keys::tipShownKey(level), false);
    store.setBool(settings::keys::kIsFirst16Tip, false);
    settings::setEncipheredInt(&store, settings::keys::kIsAddHintShowed, 0);
  };
}

struct Tips {
  MainScene& scene;
  TipsBook* book() const { return scene.guides.book.get(); }
  bool open() const { return book() != nullptr && book()->isOpen() && book()->isVisible(); }
  std::string picture() const { return book()->picture()->getTextureName(); }
  bool swipesHeld() const { return scene.touch.swipes->isPaused(); }
};

void press(SceneRunner& s, qe::MenuItemImage* button) {
  s.runner.tapNode(*button);
  s.runner.runFrames(1);
}

TEST(TipPages, EachCardKindsPageOpensAtItsFirstLevelOnce) {
  struct Case {
    int level, page;
    bool freeAfter;  // swipes come back on closing (level 1's guide and 141's Selector hold them)
  };
  const Case cases[] = {{1, 1, false}, {11, 2, true}, {21, 3, true}, {81, 9, true}, {141, 15, false},
                        {10, 0, true}, {12, 0, true}, {151, 0, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    FlowRunner s(tipsUnseen(160), SceneRunner::Tips::Unseen);
    Tips tips{*s.scene};
    s.startFromSelect(k.level);  // the board is shown at 1.7 s
    if (k.page == 0) {
      EXPECT_FALSE(tips.open());
      EXPECT_FALSE(tips.swipesHeld());
      continue;
    }
    ASSERT_TRUE(tips.open());
    EXPECT_EQ(s.scene->guides.tipPage, k.page);
    EXPECT_EQ(tips.picture(), "showtip" + std::to_string(k.page) + ".png");
    const std::string_view text = texts::description(0, k.page);
    EXPECT_EQ(tips.book()->text()->getString(), text);
    EXPECT_EQ(tips.book()->text()->getFontSize(), texts::tipLabelStyle(0, text).size);
    EXPECT_TRUE(s.store.getBool(settings::keys::tipShownKey(k.level)));
    EXPECT_TRUE(tips.swipesHeld());

    // Closed, the panel slides away and the swipes come back; a second start shows nothing.
    const double closed = s.runner.now();
    press(s, tips.book()->closeButton());
    EXPECT_FALSE(tips.open());
    EXPECT_EQ(s.playedAt("popout.mp3", closed).size(), 1u);
    s.runner.advance(0.7);
    EXPECT_FALSE(tips.book()->isVisible());
    EXPECT_EQ(tips.swipesHeld(), !k.freeAfter);
    s.scene->callregame();
    s.scene->hidearr();
    s.scene->showarr();
    EXPECT_FALSE(tips.open());
  }
}

TEST(TipPages, AnOpenTipTakesTheTouchesMeantForTheBoard) {
  FlowRunner s(tipsUnseen(20), SceneRunner::Tips::Unseen);
  Tips tips{*s.scene};
  s.startFromSelect(11);
  ASSERT_TRUE(tips.open());
  const char first = levels::findLevel(11)->solution[0];
  s.swipe(first - '0');
  EXPECT_EQ(s.scene->board.step, 0);
  press(s, tips.book()->closeButton());
  s.swipe(first - '0');
  EXPECT_EQ(s.scene->board.step, 1);
}

TEST(TipPages, ClosingATipLeavesTheSwipesToAStartUpActionStillWaiting) {
  // Levels 91, 121, 131 and 141 hold the swipes for their start-up action.
  for (int level : {91, 121, 131, 141}) {
    SCOPED_TRACE(level);
    FlowRunner s(tipsUnseen(160), SceneRunner::Tips::Unseen);
    Tips tips{*s.scene};
    s.startFromSelect(level);
    ASSERT_TRUE(tips.open());
    press(s, tips.book()->closeButton());
    EXPECT_TRUE(tips.swipesHeld());
    s.scene->performstartup();  // the player does the action
    s.runner.advance(1.5);
    EXPECT_FALSE(tips.swipesHeld());
  }
}

TEST(TipsBook, FromTheMenuItOpensAtItsCoverAndItsPagesWrapAround) {
  FlowRunner s([](qe::SettingsStore&) {});
  Tips tips{*s.scene};
  const double t0 = s.runner.now();
  s.scene->callstar();
  EXPECT_TRUE(s.scene->flow.overlay);
  EXPECT_EQ(s.runner.effectsSince(t0), std::vector<std::string>{"pop.mp3"});
  ASSERT_TRUE(tips.open());
  EXPECT_TRUE(tips.book()->cover()->isVisible());
  EXPECT_FALSE(tips.book()->picture()->isVisible());
  s.runner.advance(0.7);
  EXPECT_FLOAT_EQ(tips.book()->sheet()->getPositionX(), 0);  // slid in by 1240
  // The cover carries the language button and the credits in the current language.
  ASSERT_NE(s.scene->language.languageButton, nullptr);
  EXPECT_EQ(s.scene->language.languageButton->getTextureName(), "lang1.png");
  EXPECT_EQ(s.scene->language.creditsLabel->getParent(), tips.book()->cover());

  // Back from the cover is page 17, on from 17 the cover, on from the cover page 1.
  struct Turn {
    bool next;
    int page;
  };
  for (const Turn& turn : {Turn{false, 17}, Turn{false, 16}, Turn{true, 17}, Turn{true, 0}, Turn{true, 1}}) {
    press(s, turn.next ? tips.book()->nextButton() : tips.book()->previousButton());
    EXPECT_EQ(s.scene->guides.tipPage, turn.page);
    EXPECT_EQ(tips.book()->cover()->isVisible(), turn.page == 0) << turn.page;
    if (turn.page != 0) {
      EXPECT_EQ(tips.picture(), "showtip" + std::to_string(turn.page) + ".png");
      EXPECT_EQ(tips.book()->text()->getString(), texts::description(0, turn.page));
    }
    s.runner.advance(0.35);
  }
  EXPECT_EQ(s.playedAt("flap1.mp3", t0).size(), 5u);

  // Closing the book while no level is in play starts no guide.
  s.scene->board.level = 1;
  press(s, tips.book()->closeButton());
  EXPECT_FALSE(s.scene->flow.overlay);
  EXPECT_EQ(s.scene->guides.tipPage, 0);
  EXPECT_EQ(s.scene->calls.yindao, 0);
  EXPECT_FALSE(s.scene->flow.guidedPlay);
}

TEST(Guides, AFreshPlayerIsLedThroughLevelsOneAndTwoToTheirWins) {
  FlowRunner s([](qe::SettingsStore&) {}, SceneRunner::Tips::Unseen);
  Tips tips{*s.scene};
  s.scene->flow.screen = 1;
  const double t0 = s.runner.now();
  s.scene->level(1);

  // Level 1: its tip with the board, then the guide's frames once it is closed.
  s.runner.runUntil(t0 + 1.8);
  ASSERT_TRUE(tips.open());
  EXPECT_EQ(s.scene->guides.tipPage, 1);
  s.runner.runUntil(t0 + 3.1);  // the hint arrows come at 3 s, under the tip
  EXPECT_NE(s.scene->getChildByTag(tags::kHintArrow), nullptr);
  press(s, tips.book()->closeButton());
  const double closed = s.runner.now();
  EXPECT_TRUE(s.scene->flow.guidedPlay);
  EXPECT_EQ(s.scene->guides.frames.size(), 3u);  // the cards, the add icon and the goal
  EXPECT_FALSE(s.scene->screens.home->isEnabled());
  s.swipe(1);
  EXPECT_EQ(s.scene->board.step, 0);  // held while the frames blink
  s.runner.runUntil(closed + 0.55);
  EXPECT_FLOAT_EQ(s.scene->getChildByTag(tags::kHintArrow)->getScale(), 1.3f);
  s.runner.runUntil(closed + 5.35);
  EXPECT_TRUE(s.scene->guides.frames.empty());
  s.swipe(2);  // not the taught move
  EXPECT_EQ(s.scene->board.step, 0);
  double win = s.stroke(1);
  ASSERT_FALSE(s.isStart());

  // The win panel's notice on facts; the overlay's tap waits until it is closed.
  s.runner.runUntil(win + 2.5);
  ASSERT_TRUE(tips.open());
  EXPECT_EQ(s.scene->guides.tipPage, 17);
  EXPECT_EQ(tips.book()->getLocalZOrder(), 15);
  s.tap();
  EXPECT_EQ(s.scene->board.level, 1);
  s.runner.runUntil(win + 3.1);
  press(s, tips.book()->closeButton());
  EXPECT_TRUE(s.scene->screens.home->isEnabled());  // the guide ended 3 s after the win
  s.tap();
  ASSERT_EQ(s.scene->board.level, 2);
  const double next = s.runner.now();

  // Level 2: the swipes are held at once; its frames come at 2.5 s and go 5.3 s later.
  EXPECT_TRUE(s.scene->flow.guidedPlay);
  EXPECT_TRUE(tips.swipesHeld());
  s.runner.runUntil(next + 2.45);
  EXPECT_TRUE(s.scene->guides.frames.empty());
  s.runner.runUntil(next + 2.55);
  EXPECT_EQ(s.scene->guides.frames.size(), 2u);  // the cards 24 and 3, the subtract icon
  EXPECT_EQ(s.enciphered(settings::keys::kFirstYindao2), 999);
  s.runner.runUntil(next + 2.5 + 5.25);
  EXPECT_TRUE(tips.swipesHeld());
  s.runner.runUntil(next + 2.5 + 5.35);
  EXPECT_FALSE(tips.swipesHeld());
  s.swipe(1);  // not the taught move
  EXPECT_EQ(s.scene->board.step, 0);
  win = s.stroke(2);
  ASSERT_FALSE(s.isStart());
  s.runner.runUntil(win + 2.0);
  EXPECT_EQ(s.scene->guides.tipPage, 16);  // the coins of three stars
  s.runner.runUntil(win + 3.1);
  EXPECT_FALSE(s.scene->flow.guidedPlay);
  EXPECT_EQ(s.enciphered(settings::keys::kIsYindaoOver), 999);
  EXPECT_EQ(s.hostCalls("normalevent"), 1);
  press(s, tips.book()->closeButton());
  s.tap();
  EXPECT_EQ(s.scene->board.level, 3);
}

TEST(Guides, LevelTwoStartedFromItsButtonIsPlayableOnceItsFramesHaveShown) {
  FlowRunner s([](qe::SettingsStore& store) { store.setInt(settings::keys::kClearLevel, 1); });
  s.scene->flow.screen = 1;
  const double t0 = s.runner.now();
  s.scene->level(2);
  s.runner.runUntil(t0 + 2.5 + 5.35);
  s.stroke(2);
  EXPECT_FALSE(s.isStart());
  EXPECT_EQ(s.stars(2), 3);
}

TEST(Guides, GuidedPlayAtLevelThreeTakesOnlyTheSolutionsSwipes) {
  FlowRunner s([](qe::SettingsStore& store) {
    flowtest::player(2)(store);
    settings::setEncipheredInt(&store, settings::keys::kFirstYindao3, 0);
  });
  s.scene->flow.screen = 1;
  const double t0 = s.runner.now();
  s.scene->level(3);
  s.runner.runUntil(t0 + 2.6);
  ASSERT_TRUE(s.scene->flow.guidedPlay);
  for (int refused : {3, 2, 4}) {
    s.swipe(refused);
    EXPECT_EQ(s.scene->board.step, 0) << refused;
  }
  s.swipe(1);
  EXPECT_EQ(s.scene->board.step, 1);
  s.swipe(2);
  EXPECT_EQ(s.scene->board.step, 1);
  s.stroke(3);
  EXPECT_FALSE(s.isStart());
}

TEST(Guides, ADelayedGuideNeedsItsBoardUntouchedAndNoTimeGame) {
  enum class Before { Swiped, TimeGame };
  for (Before before : {Before::Swiped, Before::TimeGame}) {
    SCOPED_TRACE(static_cast<int>(before));
    FlowRunner s([](qe::SettingsStore& store) {
      flowtest::player(3)(store);
      settings::setEncipheredInt(&store, settings::keys::kFirstYindao4, 0);
    });
    s.scene->flow.screen = 1;
    const double t0 = s.runner.now();
    s.scene->level(4);
    s.runner.runUntil(t0 + 2.0);
    if (before == Before::Swiped) {
      s.swipe(levels::findLevel(4)->solution[0] == '2' ? 1 : 2);  // a move of the player's own
      ASSERT_EQ(s.scene->board.step, 1);
    } else {
      s.scene->timeMode.active = true;
    }
    s.runner.runUntil(t0 + 3.1);
    EXPECT_FALSE(s.scene->flow.guidedPlay);
    EXPECT_FALSE(s.scene->hint.display);
    EXPECT_EQ(s.enciphered(settings::keys::kFirstYindao4), 0);  // it comes another time
    s.scene->timeMode.active = false;
  }
}

TEST(Guides, ALevelWithoutAGuideStartsFreeOfAnEarlierGuide) {
  FlowRunner s(flowtest::player(20));
  for (int level : {5, 3, 12}) {  // level 3's guide is already seen
    s.scene->flow.guidedPlay = true;
    s.scene->calllevel(level);
    EXPECT_FALSE(s.scene->flow.guidedPlay) << level;
  }
  s.scene->flow.guidedPlay = true;
  s.scene->endguide();  // entering a time game
  EXPECT_FALSE(s.scene->flow.guidedPlay);
}

}  // namespace

// Starting a level, winning it, and leaving it (next level, restart, Home) on the game scene,
// as the player sees and hears it on the virtual clock.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/Tags.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "levels/select/LevelGrid.h"
#include "levels/select/MenuSprite.h"
#include "tests/levels/flow/FlowRunner.h"

namespace {

using flowtest::FlowRunner;
using flowtest::player;

// A three-star win from level 3 on arms its overlay when the level-coin roulette ends (4.2 s).
constexpr double kAfterRoulette = 4.3;

// The bound is strict: a sound at 2.37 s matches an expected 2.35, one at 2.39 does not.
bool near(double a, double b) { return std::abs(a - b) < 0.034; }

// Takes times relative to the same moment as t, as playedAt() returns them. One match is enough,
// so further plays go unnoticed, and an empty list gives false.
bool playedNear(const std::vector<double>& at, double t) {
  return std::any_of(at.begin(), at.end(), [t](double x) { return near(x, t); });
}

// Counts direct children of the scene only. The tests compare the number before and after an
// action, so a board dealt twice or not cleared away shows up as a difference.
int cardSprites(MainScene& scene) {
  int n = 0;
  for (const auto& child : scene.getChildren()) {
    if (dynamic_cast<CardSprite*>(child.get()) != nullptr) ++n;
  }
  return n;
}

// Both end tags are included. Each tag adds at most one, so the result says how many of the
// burst's tags are in use.
int burstStars(MainScene& scene) {
  int n = 0;
  for (int tag = tags::kStarBurstFirst; tag <= tags::kStarBurstLast; ++tag) {
    if (scene.getChildByTag(tag) != nullptr) ++n;
  }
  return n;
}

// Calls level() directly instead of startFromSelect(), which would run past the first two seconds
// that are examined here.
TEST(LevelStart, TheBoardComesInOnTimeWithItsMusic) {
  FlowRunner s(player(20));
  s.scene->flow.screen = 1;
  const double t0 = s.runner.now();
  s.scene->level(11);
  EXPECT_EQ(s.scene->flow.screen, 99);
  EXPECT_EQ(s.gameplay(), 1);
  EXPECT_EQ(s.runner.effectsSince(t0).front(), "pop.mp3");
  EXPECT_FALSE(s.scene->screens.home->isEnabled());
  EXPECT_FALSE(s.scene->screens.levelGrid->starIcon()->isVisible());  // the star total goes

  // Timed events are bracketed: one look just before the moment and one just after. Here the
  // reveal has to fall between 1.65 s and 1.75 s.
  s.runner.runUntil(t0 + 1.65);
  EXPECT_FALSE(s.isStart());  // the board is still coming
  EXPECT_FALSE(s.card(0, 0).getCardLayer()->isVisible() && s.card(1, 1).getCardLayer()->isVisible());
  s.runner.runUntil(t0 + 1.75);
  EXPECT_TRUE(s.isStart());
  EXPECT_EQ(s.scene->screens.goalLabel->getString(), std::to_string(s.scene->board.goal));
  // The flip is expected at 1.56 s, so the clock must already have passed that point when the
  // sounds are read.
  EXPECT_TRUE(playedNear(s.playedAt("flip.mp3", t0), 1.2 + 0.36));

  // The title music fades out in ten steps; a level track starts looping at 0.8 at 1.5 s.
  const auto& changes = s.runner.backend().volumeChanges();
  int fadeSteps = 0;
  // The small margin keeps a step made at t0 itself in the count despite rounding. The upper limit
  // of 0.95 s leaves out the volume change that comes with the new track at 1.5 s.
  for (const auto& c : changes) {
    if (c.time >= t0 - 1e-9 && c.time < t0 + 0.95) ++fadeSteps;
  }
  EXPECT_EQ(fadeSteps, 10);
  const std::string track = s.runner.currentMusic();
  EXPECT_TRUE(track == "game1.mp3" || track == "game2.mp3" || track == "game3.mp3") << track;
  EXPECT_FLOAT_EQ(s.runner.backend().musicVolume(), 0.8f);

  s.runner.runUntil(t0 + 1.95);
  EXPECT_FALSE(s.scene->screens.home->isEnabled());
  s.runner.runUntil(t0 + 2.05);
  EXPECT_TRUE(s.scene->screens.home->isEnabled());
  EXPECT_TRUE(s.scene->screens.hint->isEnabled());
}

// Setting kVol to true is what turns the sound off. The player's other settings are applied first
// and stay as they are.
TEST(LevelStart, WithSoundOffTheTrackChangesAtOnceAndNothingPlays) {
  FlowRunner s([](qe::SettingsStore& store) {
    player(20)(store);
    store.setBool(settings::keys::kVol, true);
  });
  s.scene->flow.screen = 1;
  const double t0 = s.runner.now();
  s.scene->level(11);
  // Read without advancing the clock: with the sound off there is no fade to wait for, so the
  // level track must already be the current one.
  const std::string track = s.runner.currentMusic();
  EXPECT_TRUE(track == "game1.mp3" || track == "game2.mp3" || track == "game3.mp3") << track;
  // The comma runs the 2.05 s wait first, so the board takes swipes by the time win() plays the
  // solution; the value kept is the time of the winning touch.
  const double win = (s.runner.advance(2.05), s.win());
  s.runner.runUntil(win + kAfterRoulette);
  s.tap();
  EXPECT_NE(s.runner.currentMusic(), track);  // the next level never repeats the track
  EXPECT_TRUE(s.runner.effectsSince(t0).empty());
}

// With 20 levels cleared, 21 is the highest level open. A refused tap must leave the screen at 1
// and the gameplay counter at 0.
TEST(LevelStart, LockedLevelsAndSecondTapsAreRefused) {
  FlowRunner s(player(20));
  s.scene->flow.screen = 1;
  double t0 = s.runner.now();
  s.scene->level(22);  // "CLEARLEVEL" + 2
  EXPECT_EQ(s.runner.effectsSince(t0), std::vector<std::string>{"popout2.mp3"});
  EXPECT_EQ(s.scene->flow.screen, 1);
  EXPECT_EQ(s.gameplay(), 0);

  // A grid that is closing takes no tap.
  s.scene->flow.closingGuard = true;
  s.scene->level(21);
  EXPECT_EQ(s.scene->flow.screen, 1);
  s.scene->flow.closingGuard = false;

  s.scene->level(21);  // "CLEARLEVEL" + 1 is open
  // Counted after the first accepted tap, so a second board dealt by either of the next two taps
  // would raise the number.
  const int cards = cardSprites(*s.scene);
  s.scene->level(21);  // a double tap
  s.scene->level(12);
  s.runner.advance(2.1);
  EXPECT_EQ(s.gameplay(), 1);
  EXPECT_EQ(s.scene->board.level, 21);
  EXPECT_EQ(cardSprites(*s.scene), cards);
}

TEST(LevelWin, TheWinTimelineOfAThreeStarWin) {
  FlowRunner s(player(20));
  s.startFromSelect(11);
  // This is the value before the win. The save is checked against it at once, while the plate must
  // still show it until later in the timeline.
  const int iq = s.enciphered(settings::keys::kIQ);
  const double win = s.win();
  s.runner.advance(0.05);

  // Everything the win earns is saved at the win.
  EXPECT_EQ(s.stars(11), 3);
  EXPECT_EQ(s.enciphered(settings::keys::kIQ), iq + 3);
  // Savings are held in units that the counter shows as tens: one unit here is the "10" on the
  // coin label at 5.3 s.
  EXPECT_EQ(s.coins(), 1);
  EXPECT_EQ(s.store.getInt(settings::keys::kClearLevel), 20);  // 11 was below it already
  // Its button in level select shows the stars; the next one was open already.
  EXPECT_EQ(s.scene->screens.levelGrid->button(11)->getStar()->getTextureName(), "menustar3.png");
  EXPECT_EQ(s.scene->screens.levelGrid->button(12)->getCardLayer()->getTextureName(), "menu4.png");

  s.runner.runUntil(win + 2.3);
  EXPECT_TRUE(s.scene->flow.winPanel->isVisible());
  EXPECT_TRUE(s.runner.isTextVisible(s.scene->language.factLabel->getString()));
  EXPECT_GT(burstStars(*s.scene), 0);
  EXPECT_FALSE(s.scene->flow.winOverlay);
  // The level-coin roulette runs from 2.4 s to 4.2 s: the overlay, Home and Restart wait.
  s.runner.runUntil(win + 2.45);
  EXPECT_FALSE(s.scene->flow.winOverlay);
  EXPECT_FALSE(s.scene->screens.home->isEnabled());
  EXPECT_FALSE(s.scene->screens.regame->isEnabled());
  // The IQ plate and the coin counter catch up later.
  EXPECT_EQ(s.scene->screens.iqLabel->getString(), std::to_string(iq));
  s.runner.runUntil(win + 4.15);
  EXPECT_FALSE(s.scene->flow.winOverlay);
  EXPECT_EQ(s.scene->screens.iqLabel->getString(), std::to_string(iq + 3));
  // The unit was saved at the win, yet the label still shows the old amount; it changes only
  // between 4.15 s and 5.3 s.
  EXPECT_EQ(s.scene->screens.coinLabel->getString(), "0");
  s.runner.runUntil(win + 4.25);
  EXPECT_TRUE(s.scene->flow.winOverlay);
  EXPECT_TRUE(s.scene->screens.home->isEnabled());
  EXPECT_TRUE(s.scene->screens.regame->isEnabled());
  s.runner.runUntil(win + 5.3);
  EXPECT_EQ(s.scene->screens.coinLabel->getString(), "10");

  EXPECT_TRUE(playedNear(s.playedAt("effects3.mp3", win), 1.75));
  const std::vector<double> stars = s.playedAt("star.mp3", win);
  // Has to stop the test on a wrong count, because the next line indexes three elements. The stars
  // sound 0.25 s apart.
  ASSERT_EQ(stars.size(), 3u);
  EXPECT_TRUE(near(stars[0], 2.35) && near(stars[1], 2.6) && near(stars[2], 2.85));
  EXPECT_EQ(s.scene->calls.showget, 1);  // the level-coin offer of a three-star win
}

TEST(LevelWin, StarsIqAndCoinsByMovesOverThePar) {
  struct Case {
    int level, extra, stars, iqGain, coins;
    const char* sound;
  };
  // extra is added to the step counter before the last swipe. With +2 the level ends two moves
  // over the par, for two stars, 2 IQ and no coins; with +3 only one star is left.
  const Case cases[] = {
      {11, 0, 3, 3, 1, "effects3.mp3"},   // at the par
      {11, -1, 3, 3, 1, "effects3.mp3"},  // below it
      {11, 1, 2, 2, 0, "effects2.mp3"},
      {11, 2, 2, 2, 0, "effects2.mp3"},
      {11, 3, 1, 1, 0, "effects1.mp3"},
      {10, 0, 3, 3, 3, "effects3.mp3"},  // a multiple of 5 pays 30 coins
  };
  for (const Case& c : cases) {
    // A new scene and store for each case, so the IQ and coins compared below come from this win
    // alone.
    FlowRunner s(player(20));
    s.startFromSelect(c.level);
    const double win = s.win(c.extra);
    // Three seconds cover the last star sound, due at 2.85 s after the win.
    s.runner.advance(3);
    EXPECT_EQ(s.stars(c.level), c.stars) << c.extra;
    EXPECT_EQ(s.enciphered(settings::keys::kIQ), c.iqGain) << c.extra;
    EXPECT_EQ(s.coins(), c.coins) << c.extra;
    EXPECT_EQ(s.playedAt(c.sound, win).size(), 1u) << c.extra;
    EXPECT_EQ(s.playedAt("star.mp3", win).size(), static_cast<std::size_t>(c.stars)) << c.extra;
    // The third star tells the ratings apart: it has the star1.png picture only when all three
    // were earned.
    EXPECT_EQ(s.scene->flow.winStars[2]->getTextureName(), c.stars == 3 ? "star1.png" : "star2.png");
  }
}

// Level 11 starts with two stars saved. The one-star win changes nothing, and the three-star win
// after it adds 3 - 2 = 1 IQ, not the full 3.
TEST(LevelWin, AWorseWinKeepsTheStarsAndABetterOnePaysTheDifference) {
  FlowRunner s([](qe::SettingsStore& store) {
    player(20)(store);
    store.setInt(settings::keys::levelStarsKey(11), 2);
  });
  s.host.setAnswer("getreward", false);  // no collect offer holds Restart
  s.startFromSelect(11);
  s.win(3);  // one star
  s.runner.advance(3);
  EXPECT_EQ(s.stars(11), 2);
  EXPECT_EQ(s.enciphered(settings::keys::kIQ), 0);

  s.scene->callregame();
  s.runner.advance(0.5);
  s.win();
  s.runner.advance(3);
  EXPECT_EQ(s.stars(11), 3);
  EXPECT_EQ(s.enciphered(settings::keys::kIQ), 1);
  EXPECT_EQ(s.coins(), 1);
}

TEST(LevelWin, ClearLevelOnlyRises) {
  struct Case {
    int clear, level, after, opened;
  };
  // A replay of 12 leaves 20 as it is, a win at 21 raises it and opens 22, and 160 has no button
  // after it, hence the 0 in the last column.
  const Case cases[] = {{20, 12, 20, 0}, {20, 21, 21, 22}, {159, 160, 160, 0}};
  for (const Case& c : cases) {
    FlowRunner s(player(c.clear));
    s.startFromSelect(c.level);
    s.win();
    s.runner.advance(0.1);
    EXPECT_EQ(s.store.getInt(settings::keys::kClearLevel), c.after) << c.level;
    // The button after the level is open once the level is cleared, and not before.
    if (c.opened != 0) {
      EXPECT_EQ(s.scene->screens.levelGrid->button(c.opened)->getCardLayer()->getTextureName(),
                "menu4.png")
          << c.level;
    }
    if (c.level < 160 && c.opened == 0) {
      // Reached by the replay of level 12 only: 13 is not above 20 + 1, so it has to be open.
      EXPECT_EQ(MenuSprite::isOpen(c.level + 1), c.level + 1 <= c.clear + 1) << c.level;
    }
  }
}

TEST(NextLevel, ATapContinuesToTheNextBoardAndDropsTheOldOne) {
  FlowRunner s([](qe::SettingsStore& store) {
    player(20)(store);
    settings::setEncipheredInt(&store, settings::keys::kIsFirstClickRewardAds, 999);
  });
  s.host.setAnswer("getreward", false);  // the level-coin offer is grey: no roulette
  s.startFromSelect(11);
  const int cards = cardSprites(*s.scene);
  const double win = s.win();
  // Without the roulette the overlay is armed by 2.5 s, so there is no need to wait for
  // kAfterRoulette.
  s.runner.runUntil(win + 2.5);
  const double tap = s.runner.now();
  s.tap();
  EXPECT_EQ(s.scene->board.level, 12);
  EXPECT_FALSE(s.scene->flow.winOverlay);
  // The start from level select counted one, and going on to the next level counts another.
  EXPECT_EQ(s.gameplay(), 2);
  EXPECT_EQ(s.runner.effectsSince(tap).front(), "flap1.mp3");
  EXPECT_EQ(s.scene->calls.analytics.back(), "LevelCoin:NO:Clicked:1:Beishu");
  EXPECT_EQ(burstStars(*s.scene), 0);
  // The new board and the old winning card spinning away; no palette card is left over.
  EXPECT_EQ(cardSprites(*s.scene), cards + 1);
  s.runner.advance(3);
  // Three seconds later the old winning card has gone, which leaves exactly one board's worth of
  // cards.
  EXPECT_EQ(cardSprites(*s.scene), cards);
  EXPECT_FALSE(s.scene->flow.winPanel->isVisible());
}

TEST(NextLevel, TheBoardIsRevealedAfterOneAndAHalfSeconds) {
  FlowRunner s(player(20));
  s.startFromSelect(11);
  const double win = s.win();
  s.runner.runUntil(win + kAfterRoulette);
  const double tap = s.runner.now();
  s.tap();
  // Counted from the tap, the reveal lies between 1.45 s and 1.55 s, and Home stays disabled until
  // about 2 s, after the board is already playable.
  s.runner.runUntil(tap + 1.45);
  EXPECT_FALSE(s.isStart());
  s.runner.runUntil(tap + 1.55);
  EXPECT_TRUE(s.isStart());
  EXPECT_FALSE(s.scene->screens.home->isEnabled());
  s.runner.runUntil(tap + 2.05);
  EXPECT_TRUE(s.scene->screens.home->isEnabled());
  // The new level plays: its first stored move is taken.
  s.swipe(levels::findLevel(12)->solution[0] - '0');
  EXPECT_EQ(s.scene->board.step, 1);
}

// There is no level 161 to go on to, so the first tap only disarms the overlay and counts once.
// The second tap finds it disarmed and must not count again.
TEST(NextLevel, TheLastLevelKeepsItsPanelAndCountsOneTapOnly) {
  FlowRunner s(player(159));
  s.startFromSelect(160);
  const int before = s.gameplay();
  const double win = s.win();
  s.runner.runUntil(win + kAfterRoulette);
  s.tap();
  s.runner.advance(0.2);
  s.tap();
  s.runner.advance(0.2);
  EXPECT_EQ(s.scene->board.level, 160);
  EXPECT_EQ(s.gameplay(), before + 1);
  EXPECT_FALSE(s.scene->flow.winOverlay);
  EXPECT_TRUE(s.scene->flow.winPanel->isVisible());
  EXPECT_EQ(s.store.getInt(settings::keys::kClearLevel), 160);
}

TEST(Restart, OnTheWinPanelTheRebuiltBoardIsPlayable) {
  FlowRunner s(player(20));
  s.startFromSelect(11);
  const double win = s.win();
  s.runner.runUntil(win + 2.5);
  // Called directly, so whether the Restart button is enabled at this moment plays no part.
  s.scene->callregame();
  s.runner.advance(0.5);
  EXPECT_TRUE(s.isStart());
  EXPECT_FALSE(s.scene->flow.winOverlay);
  EXPECT_FALSE(s.scene->flow.winPanel->isVisible());
  s.swipe(levels::findLevel(11)->solution[0] - '0');
  EXPECT_EQ(s.scene->board.step, 1);
}

TEST(Restart, LeavingMidBurstTakesEveryStarAlong) {
  // The stars sound at 2.35, 2.6 and 2.85 s, so these times leave after the first, the second and
  // the third.
  for (double leaveAt : {2.4, 2.7, 3.0}) {
    FlowRunner s(player(20));
    s.startFromSelect(11);
    const double win = s.win();
    s.runner.runUntil(win + leaveAt);
    s.scene->callregame();
    EXPECT_EQ(burstStars(*s.scene), 0) << leaveAt;
    s.runner.advance(2);
    // Looks again after two seconds, since a star still scheduled when the level was left would
    // appear only now.
    EXPECT_EQ(burstStars(*s.scene), 0) << leaveAt;
    // Searches by picture instead of tag, so a star outside the burst's tag range is found too.
    EXPECT_TRUE(s.runner.visibleSprites("star.png").empty()) << leaveAt;
  }
}

TEST(Restart, GameplayCountsAndTheThirdRestartPointsAtTheHint) {
  FlowRunner s([](qe::SettingsStore& store) {
    player(20)(store);
    store.setInt(settings::keys::levelStarsKey(11), 3);
  });
  s.startFromSelect(11);
  EXPECT_EQ(s.gameplay(), 1);
  // The resting height, to which the button must return after every restart, including the one
  // that makes it jump.
  const float hintY = s.scene->screens.hint->getPositionY();
  for (int restart = 1; restart <= 3; ++restart) {
    const double t = s.runner.now();
    s.scene->callregame();
    s.runner.runUntil(t + 1.62);  // the middle of the first jump
    const bool jumps = s.scene->screens.hint->getPositionY() > hintY + 1;
    // Checks both ways: the first two restarts must not move the button, and the third must.
    EXPECT_EQ(jumps, restart == 3) << restart;
    EXPECT_EQ(playedNear(s.playedAt("hint.mp3", t), 1.35), restart == 3) << restart;
    s.runner.runUntil(t + 3.5);
    EXPECT_FLOAT_EQ(s.scene->screens.hint->getPositionY(), hintY);
  }
  // +2 for each restart of a three-star level, -1 for the third.
  EXPECT_EQ(s.gameplay(), 1 + 2 + 2 + 2 - 1);
}

TEST(Restart, GameplayNeverGoesBelowZero) {
  FlowRunner s(player(20));
  s.startFromSelect(11);
  // Set after the start, because starting the level counts one itself. Level 11 has no stars saved
  // here, so the third restart's -1 meets a counter at zero.
  settings::setEncipheredInt(&s.store, settings::keys::kGamePlay, 0);
  for (int restart = 0; restart < 4; ++restart) {
    s.scene->callregame();
    s.runner.advance(2.1);
  }
  EXPECT_EQ(s.gameplay(), 0);
}

TEST(Home, LeavesTheLevelForTheTitleWithTheTitleMusic) {
  FlowRunner s(player(20));
  s.startFromSelect(11);
  const double t0 = s.runner.now();
  const int logos = s.scene->calls.createlogo;  // the loading step built the first one
  s.scene->callhome();
  EXPECT_EQ(s.scene->flow.screen, 0);
  EXPECT_FALSE(s.isStart());
  EXPECT_EQ(s.runner.effectsSince(t0).front(), "popout.mp3");
  EXPECT_EQ(s.hostCalls("hidebanner"), 1);
  EXPECT_EQ(s.scene->calls.createlogo, logos + 1);
  EXPECT_EQ(s.scene->calls.lastBack, 1);
  s.runner.runUntil(t0 + 1.45);
  // The title track has to begin between 1.45 s and 1.55 s after leaving, not at once.
  EXPECT_NE(s.runner.currentMusic(), "test1.mp3");
  s.runner.runUntil(t0 + 1.55);
  EXPECT_EQ(s.runner.currentMusic(), "test1.mp3");
  EXPECT_FLOAT_EQ(s.runner.backend().musicVolume(), 0.65f);
  EXPECT_LT(s.scene->screens.undo->getPositionY(), 0);
}

TEST(Home, IsIgnoredWhileAnOfferIsOpen) {
  FlowRunner s(player(20));
  s.startFromSelect(11);
  // Both buttons' handlers are called while this mark is set. The screen staying at 99, its value
  // during a level, and zero restarts show that neither acted.
  s.scene->flow.modalMark = true;
  s.scene->callhome();
  s.scene->callregame();
  EXPECT_EQ(s.scene->flow.screen, 99);
  EXPECT_EQ(s.scene->flow.restarts, 0);
}

TEST(Guides, LevelOneShowsItsHintsThreeSecondsAfterItsFirstStart) {
  FlowRunner s([](qe::SettingsStore& store) {
    player(0)(store);
    // player() marks every guide as seen, so this one is set back to 0 to let it run. Once shown
    // it is stored as 999 again.
    settings::setEncipheredInt(&store, settings::keys::kFirstYindao1, 0);
  });
  s.scene->flow.screen = 1;
  const double t0 = s.runner.now();
  s.scene->level(1);
  s.runner.runUntil(t0 + 2.95);
  EXPECT_EQ(s.scene->getChildByTag(tags::kHintArrow), nullptr);
  s.runner.runUntil(t0 + 3.05);
  EXPECT_NE(s.scene->getChildByTag(tags::kHintArrow), nullptr);
  EXPECT_EQ(s.scene->hint.mode, 3);
  EXPECT_EQ(s.enciphered(settings::keys::kFirstYindao1), 999);
}

TEST(Guides, LevelOnesGuideEndLeavesLevelTwosGuideAlone) {
  // Level 1 won under its guide; the player taps on to level 2, whose first guide holds the
  // swipes, before level 1's guide ends 3 s after the win.
  FlowRunner s([](qe::SettingsStore& store) {
    player(0)(store);
    settings::setEncipheredInt(&store, settings::keys::firstYindaoKey(2), 0);
  });
  s.startFromSelect(1);
  // Set by hand, because level 1's own guide counts as seen for this player and would not start.
  s.scene->flow.guidedPlay = true;
  const double win = s.win();
  // Level 1 comes before the levels with a roulette, so its overlay already takes the tap at 2.5
  // s.
  s.runner.runUntil(win + 2.5);
  s.tap();
  ASSERT_EQ(s.scene->board.level, 2);
  EXPECT_TRUE(s.scene->flow.guidedPlay);
  // By 3.2 s the end of level 1's guide, due 3 s after the win, has passed. It must not clear the
  // flag that now belongs to level 2, nor wake Home.
  s.runner.runUntil(win + 3.2);
  EXPECT_TRUE(s.scene->flow.guidedPlay);
  EXPECT_FALSE(s.scene->screens.home->isEnabled());
}

}  // namespace

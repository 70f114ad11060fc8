// Level select on the game scene: the buttons' looks from the saved progress, the page each
// group opens on, the star counter, the way in and out, and what a level button calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "levels/ScreenValue.h"
#include "tests/levels/select/LevelSelectFixture.h"

namespace {

using selecttest::LevelSelect;
using selecttest::Progress;

// Label colours the tests expect: dark on an open level's button, grey on a locked one and on the
// goal display.
constexpr qe::Color4B kDark{62, 68, 84, 255};
constexpr qe::Color4B kGrey{150, 150, 150, 255};

bool sameColour(qe::Color4B a, qe::Color4B b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST(LevelSelectLooks, OpenUpToTheFirstLevelNotWonAndStarsAsSaved) {
  // With 12 levels won, 13 is open but not yet won and 14 is the first locked one. Levels 5 and 6
  // carry ratings outside 0 to 3 and must show menustar0.png, as level 4's saved 0 does. Level 13
  // shows its saved 2 stars all the same.
  LevelSelect s(Progress{12, {{1, 3}, {2, 2}, {3, 1}, {4, 0}, {5, 7}, {6, -1}, {13, 2}}});
  struct Case {
    int level;
    const char* picture;
    const char* star;
    bool dark;
  };
  const Case cases[] = {
      {1, "menu4.png", "menustar3.png", true},   {2, "menu4.png", "menustar2.png", true},
      {3, "menu4.png", "menustar1.png", true},   {4, "menu4.png", "menustar0.png", true},
      {5, "menu4.png", "menustar0.png", true},   {6, "menu4.png", "menustar0.png", true},
      {13, "menu4.png", "menustar2.png", true},  {14, "menu5.png", "menustar0.png", false},
      {160, "menu5.png", "menustar0.png", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    MenuSprite& b = s.button(k.level);
    EXPECT_EQ(b.getNumber(), k.level);
    EXPECT_EQ(b.getCardLayer()->getTextureName(), k.picture);
    EXPECT_EQ(b.getStar()->getTextureName(), k.star);
    EXPECT_EQ(b.getLabel()->getString(), std::to_string(k.level));
    EXPECT_TRUE(sameColour(b.getLabel()->getTextColor(), k.dark ? kDark : kGrey));
  }
}

// The grid reads every rating in one walk over the saved ones: only a level's own key counts,
// and only an int in it, as a look-up of that level's key reads it.
TEST(LevelSelectLooks, StarsComeOnlyFromALevelsOwnKeyHoldingAnInt) {
  // Levels 7, 160 and 100 hold real ratings. The other entries are near misses: leading zeros,
  // numbers outside 1 to 160, a trailing letter, no number, other value types and other key names.
  // LEVELSTARS07 with 3 must not replace level 7's 2, nor LEVELSTARS1000 level 100's 1.
  LevelSelect s(Progress{0,
                         {{7, 2}, {160, 3}, {100, 1}},
                         {{"LEVELSTARS07", 3}, {"LEVELSTARS011", 3}, {"LEVELSTARS0", 3},
                          {"LEVELSTARS161", 3}, {"LEVELSTARS-8", 3}, {"LEVELSTARS9x", 3},
                          {"LEVELSTARS", 3},
                          {"LEVELSTARS1000", 3}, {"LEVELSTARS12", std::string("3")},
                          {"LEVELSTARS13", true}, {"LEVELSTARR5", 3}, {"LEVELSTARSX", 3}}});
  const char* const pictures[] = {"menustar0.png", "menustar1.png", "menustar2.png",
                                  "menustar3.png"};
  for (int level = 1; level <= LevelGrid::kLevels; ++level) {
    SCOPED_TRACE(level);
    const int expected = level == 7 ? 2 : level == 160 ? 3 : level == 100 ? 1 : 0;
    // The single look-up and the picture set from the grid's walk are held to the same number, so
    // the two ways of reading cannot drift apart unnoticed.
    EXPECT_EQ(MenuSprite::savedStars(level), expected);
    EXPECT_EQ(s.button(level).getStar()->getTextureName(), pictures[expected]);
  }
}

TEST(LevelSelectLooks, AFreshPlayerHasOnlyLevelOneOpen) {
  LevelSelect s;
  EXPECT_EQ(s.button(1).getCardLayer()->getTextureName(), "menu4.png");
  EXPECT_TRUE(sameColour(s.button(1).getLabel()->getTextColor(), kDark));
  EXPECT_EQ(s.button(2).getCardLayer()->getTextureName(), "menu5.png");
  EXPECT_TRUE(sameColour(s.button(2).getLabel()->getTextColor(), kGrey));
}

TEST(LevelSelectLooks, AWinShowsItsStarsAndOpensTheNextLevelOnce) {
  LevelSelect s(Progress{4, {{3, 2}}});
  s.scene->board.level = 5;
  // changemenu() gets the rating as its argument and the level from board.level. Level 5 follows
  // the saved 4, so the win moves the saved progress to 5 and opens level 6.
  s.scene->changemenu(2);
  EXPECT_EQ(s.button(5).getStar()->getTextureName(), "menustar2.png");
  EXPECT_EQ(s.button(6).getCardLayer()->getTextureName(), "menu4.png");
  EXPECT_TRUE(sameColour(s.button(6).getLabel()->getTextColor(), kDark));
  EXPECT_EQ(s.store.getInt(settings::keys::kClearLevel), 5);

  // Replaying a won level: no rating below one hides its saved stars, and nothing opens.
  s.scene->board.level = 3;
  // A rating of 0 leaves level 3's saved 2 stars alone, and since 3 is below the saved progress of
  // 5, that stays too and level 7 remains locked.
  s.scene->changemenu(0);
  EXPECT_EQ(s.button(3).getStar()->getTextureName(), "menustar2.png");
  EXPECT_EQ(s.button(7).getCardLayer()->getTextureName(), "menu5.png");
  EXPECT_EQ(s.store.getInt(settings::keys::kClearLevel), 5);
}

TEST(LevelSelectLooks, TheGoalDisplayFormShowsTheGoalLarger) {
  qe::HeadlessRunner runner;
  qe::Ptr<MenuSprite> b = MenuSprite::createMenuSprite(7, 100, 200);
  // 24 takes the place of the 7 given at creation, in getNumber() as well as in the label.
  b->setgoalnum(24);
  EXPECT_EQ(b->getNumber(), 24);
  EXPECT_EQ(b->getCardLayer()->getTextureName(), "goalnum.png");
  EXPECT_FLOAT_EQ(b->getCardLayer()->getScale(), 1.5f);
  EXPECT_EQ(b->getLabel()->getString(), "24");
  EXPECT_TRUE(sameColour(b->getLabel()->getTextColor(), kGrey));
  b->hidestar();
  EXPECT_FALSE(b->getStar()->isVisible());
}

TEST(LevelSelectPages, FirstPageHoldsTheFirstLevelNotWonInItsGroup) {
  struct Case {
    int clear;
    int pages[4];
  };
  // The level sought is clear + 1. With 55 it is 56, the 16th of group 2 (41 to 80), so page 2 at
  // ten levels a page; with 39 it is 40, page 4 of group 1. A group that does not hold that level
  // opens on page 1, as all four do for 160 and -25.
  const Case cases[] = {{0, {1, 1, 1, 1}},   {9, {1, 1, 1, 1}},    {10, {2, 1, 1, 1}},
                        {39, {4, 1, 1, 1}},  {40, {1, 1, 1, 1}},   {49, {1, 1, 1, 1}},
                        {55, {1, 2, 1, 1}},  {79, {1, 4, 1, 1}},   {80, {1, 1, 1, 1}},
                        {95, {1, 1, 2, 1}},  {119, {1, 1, 4, 1}},  {130, {1, 1, 1, 2}},
                        {159, {1, 1, 1, 4}}, {160, {1, 1, 1, 1}},  {-25, {1, 1, 1, 1}}};
  for (const Case& k : cases) {
    for (int g = 1; g <= 4; ++g) {
      EXPECT_EQ(LevelGrid::firstPage(g, k.clear), k.pages[g - 1]) << k.clear << " group " << g;
    }
  }
}

TEST(LevelSelectPages, EachGroupOpensShowingItsFirstPage) {
  struct Case {
    int clear, group, page;
  };
  // 117 points at level 118, the 38th of group 3, hence page 4; 140 points at 141, the 21st of
  // group 4, hence page 3. With 55, group 1 is already finished and opens on page 1.
  for (const Case k : {Case{25, 1, 3}, Case{55, 2, 2}, Case{55, 1, 1}, Case{117, 3, 4},
                       Case{140, 4, 3}}) {
    SCOPED_TRACE(std::to_string(k.clear) + " group " + std::to_string(k.group));
    LevelSelect s(Progress{k.clear, {}});
    EXPECT_TRUE(s.levelsOnScreen().empty());  // parked until a group opens
    s.openGroup(k.group);
    EXPECT_EQ(s.levelsOnScreen(), LevelSelect::pageLevels(k.group, k.page));
    EXPECT_EQ(s.scene->select.page(k.group), k.page);
    EXPECT_EQ(s.scene->flow.screen, k.group);
  }
}

TEST(LevelSelectStars, TheCounterShowsTheGroupsTotalOutOf120) {
  Progress p{160, {}};
  for (int n = 1; n <= 40; ++n) p.stars[n] = 3;
  // 81 and 120 are the first and last levels of group 3, so a total of 2 + 1 = 3 shows that both
  // ends are counted. Forty levels at three stars give group 1 its 120.
  p.stars[81] = 2;
  p.stars[120] = 1;
  p.stars[121] = 3;  // the next group's stars count there, not here
  struct Case {
    int group;
    const char* text;
  };
  for (const Case k : {Case{1, "120/120"}, Case{2, "0/120"}, Case{3, "3/120"}}) {
    SCOPED_TRACE(k.group);
    LevelSelect s(p);
    s.openGroup(k.group);
    EXPECT_TRUE(s.runner.isTextVisible(k.text));
    s.scene->closestage(k.group);
    s.runner.advance(0.4);
    EXPECT_FALSE(s.runner.isTextVisible(k.text));
    EXPECT_FALSE(s.runner.isOnScreen(*s.grid().starIcon()));
  }
}

TEST(LevelSelectStars, TheCounterFadesInAfterTheGroupButton) {
  LevelSelect s;
  s.openGroupMenu();
  s.scene->calleasy();
  s.runner.advance(0.1);
  EXPECT_FALSE(s.runner.isOnScreen(*s.grid().starLabel()));  // still transparent
  s.runner.advance(0.45);
  EXPECT_TRUE(s.runner.isTextVisible("0/120"));
  EXPECT_EQ(s.grid().starLabel()->getOpacity(), 255);
}

TEST(LevelSelectFlow, TheWayInAndOutFollowsTheScreenValue) {
  LevelSelect s;
  s.runner.advance(1);  // the title buttons are in
  // Emptying the record here leaves only the calls made from callclassic() onwards, so the lists
  // below can be compared whole. The lone 4 also shows that the second press added nothing.
  s.scene->calls = PendingCalls{};
  const double t = s.runner.now();
  s.scene->callclassic();
  s.scene->callclassic();  // ignored within 0.5 s
  EXPECT_TRUE(s.runner.playedSince("pop.mp3", t));
  EXPECT_EQ(s.scene->flow.screen, screenvalue::kGroupMenu);
  EXPECT_EQ(s.scene->calls.callbutton, (std::vector<int>{4}));
  s.runner.advance(0.55);
  EXPECT_EQ(s.scene->calls.callbutton, (std::vector<int>{4, 1}));
  EXPECT_EQ(s.scene->calls.callmodebutton, (std::vector<int>{4, 1}));

  s.scene->callhard();
  s.scene->callnormal();  // the grid is already opening
  // While the grid slides in, the screen value is kInLevel and not yet the group; it turns to 3
  // between 0.65 and 0.75 s after the press.
  EXPECT_EQ(s.scene->flow.screen, screenvalue::kInLevel);
  EXPECT_EQ(s.scene->select.group, 3);
  s.runner.advance(0.65);
  EXPECT_EQ(s.scene->flow.screen, screenvalue::kInLevel);
  s.runner.advance(0.1);
  EXPECT_EQ(s.scene->flow.screen, 3);
  s.runner.advance(0.4);
  EXPECT_EQ(s.levelsOnScreen(), LevelSelect::pageLevels(3, 1));
  EXPECT_TRUE(s.runner.isOnScreen(*s.grid().leftArrow()));

  // An upward swipe closes the grid, a right swipe the group menu.
  s.swipeGrid(1);
  // The guard goes up as soon as the swipe starts the close and must be down again 0.35 s later,
  // with the group menu as the screen.
  EXPECT_TRUE(s.scene->flow.closingGuard);
  s.runner.advance(0.35);
  EXPECT_FALSE(s.scene->flow.closingGuard);
  EXPECT_EQ(s.scene->flow.screen, screenvalue::kGroupMenu);
  EXPECT_EQ(s.scene->select.group, LevelSelectState::kGroupMenu);
  EXPECT_TRUE(s.levelsOnScreen().empty());
  EXPECT_FALSE(s.runner.isOnScreen(*s.grid().rightArrow()));
  s.scene->calls.callbutton.clear();
  s.swipeGrid(4);
  EXPECT_EQ(s.scene->flow.screen, screenvalue::kTitle);
  s.runner.advance(0.55);
  EXPECT_EQ(s.scene->calls.callbutton, (std::vector<int>{2, 3}));

  // A group button does nothing away from the group menu.
  s.scene->calleasy();
  // 1.1 s is the time openGroup() gives a grid to land, so a grid that had started to open by
  // mistake would be on screen by now.
  s.runner.advance(1.1);
  EXPECT_EQ(s.scene->flow.screen, screenvalue::kTitle);
  EXPECT_TRUE(s.levelsOnScreen().empty());
}

TEST(LevelSelectFlow, ALevelButtonStartsItsLevelAndALockedOneOnlySaysNo) {
  // Three levels won leave 4 as the highest open one, so 10 is locked though it stands on the same
  // page, while 2 can be played again.
  LevelSelect s(Progress{3, {}});
  s.openGroup(1);
  double t = s.runner.now();
  s.runner.tapNode(s.button(10));  // locked: level() itself refuses it
  EXPECT_EQ(s.runner.effectsSince(t), std::vector<std::string>{"popout2.mp3"});
  EXPECT_EQ(s.scene->flow.screen, 1);
  t = s.runner.now();
  s.runner.tapNode(s.button(2));
  EXPECT_EQ(s.scene->flow.screen, screenvalue::kInLevel);
  EXPECT_EQ(s.scene->board.level, 2);
}

TEST(LevelSelectFlow, ASwipeStartedOnAButtonTurnsThePageAndStartsNoLevel) {
  LevelSelect s;
  s.openGroup(1);
  const qe::Vec2 on = s.button(5).getPosition();
  s.runner.stroke(on, on + qe::Vec2(-300, 0), 4);  // ends on level 4's button
  // The wait lets the page turn come to rest, since levelsOnScreen() goes by where the buttons are
  // at that moment.
  s.runner.advance(1);
  EXPECT_EQ(s.scene->flow.screen, 1);  // still on the grid: no level started
  EXPECT_EQ(s.scene->select.page(1), 2);
  EXPECT_EQ(s.levelsOnScreen(), LevelSelect::pageLevels(1, 2));
}

}  // namespace

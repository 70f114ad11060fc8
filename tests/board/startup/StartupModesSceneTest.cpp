// The four start-up modes on the game scene, played with the finger: what a drop on the
// wrong place does, what a good drop does and when play opens.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/rules/Board.h"
#include "engine/MenuItem.h"
#include "levels/table/LevelTable.h"
#include "tests/board/startup/SceneRunner.h"

namespace {

using scenetest::SceneRunner;

class StartupModes : public ::testing::Test {
 protected:
  StartupModes() : s(scenetest::guidesSeen) {}

  // Whether, in the last frame drawn, `image` comes after every card face ("cardb...").
  bool drawnOverTheCards(const std::string& image) {
    const auto& quads = s.runner.backend().lastFrame();
    std::ptrdiff_t lastCard = -1;
    std::ptrdiff_t it = -1;
    for (std::size_t i = 0; i < quads.size(); ++i) {
      if (!quads[i].visible()) continue;
      if (quads[i].textureName.rfind("cardb", 0) == 0) lastCard = static_cast<std::ptrdiff_t>(i);
      if (quads[i].textureName == image) it = static_cast<std::ptrdiff_t>(i);
    }
    EXPECT_GE(lastCard, 0);
    EXPECT_GE(it, 0) << image << " not drawn";
    return it > lastCard;
  }

  // Whether the last card face drawn in the last frame is the one centred on `place`.
  bool drawnLastOfTheCards(qe::Vec2 place) {
    const auto& quads = s.runner.backend().lastFrame();
    for (auto q = quads.rbegin(); q != quads.rend(); ++q) {
      if (!q->visible() || q->textureName.rfind("cardb", 0) != 0) continue;
      const qe::Vec2 c = q->center();
      return std::abs(c.x - place.x) < 2 && std::abs(c.y - place.y) < 2;
    }
    return false;
  }

  SceneRunner s;
};

// --- The hint's completions: silent, and play opens once the card or icons have landed ---

TEST_F(StartupModes, TheHintsStartUpActionIsSilentAndOpensPlayAfterItsAnimation) {
  struct Case {
    int level;
    double opensAfter;  // seconds until swipes count
  };
  // Extra Card, Operator Exchange and Card Move fly for 0.5 s; the Selector is done at once.
  const Case cases[] = {{91, 0.5}, {121, 0.5}, {131, 0.5}, {141, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    s.startLevel(k.level);
    const int first = levels::findLevel(k.level)->solution[0] - '0';
    const double t = s.runner.now();
    s.scene->performstartup();
    if (k.opensAfter > 0) {
      s.runner.advance(k.opensAfter - 0.1);
      s.swipe(first);
      EXPECT_EQ(s.scene->board.step, 0) << "a swipe before the action landed";
    }
    s.runner.advance(0.2);
    s.swipe(first);
    EXPECT_EQ(s.scene->board.step, 1);
    EXPECT_FALSE(s.runner.playedSince("pop.mp3", t));
    EXPECT_FALSE(s.runner.playedSince("popout.mp3", t));
  }
}

// --- Extra Card (level 91: a 7 at a2, the Extra Card 3; left wins with 3 x 7 = 21) ---

TEST_F(StartupModes, ExtraCardDroppedOnAFilledCellGoesBackAndPlayStaysClosed) {
  s.startLevel(91);
  CardSprite& extra = *s.scene->board.extraCard;
  ASSERT_TRUE(extra.getCardLayer()->isVisible());
  const qe::Vec2 slot = SceneRunner::facePlace(extra);

  double t = s.runner.now();
  s.drag(slot, s.centre(0, 1));
  EXPECT_TRUE(s.runner.playedSince("pop.mp3", t));
  s.runner.advance(0.4);  // 0.35 s back to its slot
  EXPECT_EQ(SceneRunner::facePlace(extra), slot);
  EXPECT_EQ(s.card(0, 1).getNumber(), 7);
  EXPECT_FALSE(s.runner.playedSince("popout.mp3", t));

  s.swipe(3);  // the swipe listener is still paused
  EXPECT_EQ(s.scene->board.step, 0);
  EXPECT_EQ(s.card(1, 1).getNumber(), 0);
}

TEST_F(StartupModes, ExtraCardOnABlankCellOpensPlayAfterItSettles) {
  s.startLevel(91);
  CardSprite& extra = *s.scene->board.extraCard;
  const double t = s.runner.now();
  s.drag(SceneRunner::facePlace(extra), s.centre(1, 1));
  const double dropped = s.runner.now();

  EXPECT_EQ(s.card(1, 1).getNumber(), 3);               // the cell holds it at once
  EXPECT_FALSE(s.card(1, 1).getCardLayer()->isVisible());  // and shows it after 0.3 s
  s.runner.advance(0.25);
  EXPECT_FALSE(s.runner.playedSince("popout.mp3", t));
  s.runner.advance(0.1);
  EXPECT_TRUE(s.runner.playedSince("popout.mp3", dropped));
  EXPECT_TRUE(s.card(1, 1).getCardLayer()->isVisible());
  EXPECT_FALSE(extra.getCardLayer()->isVisible());

  s.swipe(3);
  EXPECT_EQ(s.scene->board.step, 1);  // the first swipe after the drop is step 1
  EXPECT_FALSE(s.isStart());          // 3 x 7 = 21
}

TEST_F(StartupModes, UndoAtStepZeroKeepsThePlacedExtraCard) {
  s.startLevel(92);  // 4 at a2 and b3, the Extra Card 2; solution: down, left
  s.drag(SceneRunner::facePlace(*s.scene->board.extraCard), s.centre(0, 0));
  s.runner.advance(0.4);
  ASSERT_EQ(s.card(0, 0).getNumber(), 2);
  s.swipe(2);
  ASSERT_EQ(s.scene->board.step, 1);
  s.scene->callundo();
  s.runner.advance(0.3);
  EXPECT_EQ(s.scene->board.step, 0);
  EXPECT_EQ(s.card(0, 0).getNumber(), 2);
  EXPECT_FALSE(s.scene->board.extraCard->getCardLayer()->isVisible());
  s.scene->moveEX(1, 1);  // nothing is waiting any more
  s.runner.advance(0.6);
  EXPECT_EQ(s.card(1, 1).getNumber(), 0);
}

// --- Selector Card (level 141: a 9 at a1, the Selector Card at b1) ---

TEST_F(StartupModes, SelectorCardOffersNineNumbersAndTheChosenOneTakesItsCell) {
  s.startLevel(141);
  EXPECT_EQ(s.card(1, 2).getCardLayer()->getTextureName(), "cardb20.png");
  const double t = s.runner.now();
  s.runner.tap(s.centre(1, 2));
  EXPECT_TRUE(s.runner.playedSince("pop.mp3", t));
  EXPECT_FALSE(s.scene->screens.undo->isEnabled());  // the buttons wait 1 s

  s.runner.advance(0.5);
  for (int k = 0; k < 9; ++k) {
    qe::Sprite* face = s.scene->board.palette[static_cast<std::size_t>(k)]->getCardLayer();
    EXPECT_TRUE(face->isVisible()) << k;
    EXPECT_FLOAT_EQ(face->getScale(), 0.5f) << k;
  }
  s.runner.advance(0.6);
  EXPECT_TRUE(s.scene->screens.undo->isEnabled());

  CardSprite& three = *s.scene->board.palette[2];
  s.runner.tap(SceneRunner::facePlace(three));
  EXPECT_EQ(s.card(1, 2).getNumber(), 3);
  s.swipe(3);  // not yet: the choice is still travelling
  EXPECT_EQ(s.scene->board.step, 0);
  s.runner.advance(0.3);
  EXPECT_FALSE(three.getCardLayer()->isVisible());
  for (const auto& choice : s.scene->board.palette) EXPECT_FALSE(choice->getCardLayer()->isVisible());

  s.swipe(3);
  EXPECT_EQ(s.scene->board.step, 1);
  EXPECT_FALSE(s.isStart());  // 3 x 9 = 27
}

TEST_F(StartupModes, AWinWithinTheSelectorsSecondKeepsTheButtonsTheWinDisabled) {
  s.startLevel(141);
  s.runner.tap(s.centre(1, 2));
  s.runner.advance(0.15);
  s.runner.tap(SceneRunner::facePlace(*s.scene->board.palette[2]));
  s.runner.advance(0.55);
  s.swipe(3);
  ASSERT_FALSE(s.isStart());
  s.runner.advance(0.3);  // past the selector's 1 s
  EXPECT_FALSE(s.scene->screens.home->isEnabled());
  EXPECT_FALSE(s.scene->screens.regame->isEnabled());
}

TEST_F(StartupModes, TheNineChoicesAppearOneAfterAnother) {
  s.startLevel(141);
  const double t0 = s.runner.now();
  s.runner.touchDown(s.centre(1, 2));  // the choices start with this frame
  auto face = [&](int k) { return s.scene->board.palette[static_cast<std::size_t>(k)]->getCardLayer(); };
  s.runner.runUntil(t0 + 0.02);
  EXPECT_TRUE(face(0)->isVisible());
  EXPECT_FALSE(face(1)->isVisible());
  s.runner.runUntil(t0 + 0.37);  // choice k shows at k x 0.05 s
  EXPECT_TRUE(face(7)->isVisible());
  EXPECT_FALSE(face(8)->isVisible());
  s.runner.runUntil(t0 + 0.42);
  EXPECT_TRUE(face(8)->isVisible());
  EXPECT_LT(face(8)->getScale(), 0.5f);  // growing for 0.05 s
  s.runner.runUntil(t0 + 0.47);
  EXPECT_FLOAT_EQ(face(8)->getScale(), 0.5f);
  s.runner.touchUp(s.centre(1, 2));
}

TEST_F(StartupModes, OperatorIconsPopInAndStartWobblingHalfASecondAfterTheBoardIsBuilt) {
  s.scene->board.level = 121;
  s.scene->flow.screen = screenvalue::kInLevel;
  const double t0 = s.runner.now();
  s.scene->calllevel(121);
  s.scene->savea(0);
  s.scene->showarr();
  qe::Sprite& up = *s.scene->startupTouch.icons[0];
  EXPECT_TRUE(up.isVisible());
  EXPECT_EQ(up.getPosition(), s.scene->operatorhome(0));
  s.runner.runUntil(t0 + 0.2);
  EXPECT_NEAR(up.getScale(), 1.1f, 0.01f);
  s.runner.runUntil(t0 + 0.3);
  EXPECT_FLOAT_EQ(up.getScale(), 1.0f);
  s.runner.runUntil(t0 + 0.45);
  EXPECT_FALSE(s.scene->startup.operatorWobble);
  EXPECT_EQ(up.getRotation(), 0);
  s.runner.runUntil(t0 + 0.55);
  EXPECT_TRUE(s.scene->startup.operatorWobble);
  EXPECT_NE(up.getRotation(), 0);
  // The home places: above, below and beside the grid, at its middle height.
  const qe::Vec2 top = s.centre(1, 2), bottom = s.centre(1, 0);
  const float pitch = static_cast<float>(s.scene->cardPitch());
  EXPECT_EQ(s.scene->operatorhome(0), qe::Vec2(540, top.y + pitch));
  EXPECT_EQ(s.scene->operatorhome(1), qe::Vec2(540, bottom.y - pitch));
  EXPECT_EQ(s.scene->operatorhome(2), qe::Vec2(s.centre(0, 1).x - pitch, s.centre(0, 1).y));
  EXPECT_EQ(s.scene->operatorhome(3), qe::Vec2(s.centre(2, 1).x + pitch, s.centre(2, 1).y));
}

// --- Card Move Mode (level 134: 4 at b1, 2 at a2, 8 at c2, a Block Card at b3) ---

TEST_F(StartupModes, CardMoveRefusesAFilledCellAndMovesABlockCardToABlankOne) {
  s.startLevel(134);
  CardSprite& copy = *s.scene->board.movers[1][0];
  ASSERT_TRUE(copy.getCardLayer()->isVisible());  // the wobbling copy stands in for the card
  EXPECT_FALSE(s.card(1, 0).getCardLayer()->isVisible());

  s.drag(s.centre(1, 0), s.centre(0, 1));  // onto the 2: refused
  s.runner.advance(0.55);
  EXPECT_EQ(SceneRunner::facePlace(copy), s.centre(1, 0));
  EXPECT_TRUE(s.card(1, 0).getBlock());
  EXPECT_EQ(s.card(0, 1).getNumber(), 2);
  s.runner.advance(1.0);  // wobbling again at 1 s, handlers back at 1.5 s

  const double t = s.runner.now();
  s.drag(s.centre(1, 0), s.centre(0, 0));
  EXPECT_TRUE(s.card(0, 0).getBlock());
  EXPECT_FALSE(s.card(1, 0).isfilled());
  s.runner.advance(0.35);
  EXPECT_TRUE(s.runner.playedSince("popout.mp3", t));
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) {
      EXPECT_TRUE(s.card(c, r).getCardLayer()->isVisible()) << c << r;
      EXPECT_FALSE(s.scene->board.movers[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]
                       ->getCardLayer()->isVisible()) << c << r;
    }
  }
  s.swipe(1);  // play is open: the 2 at a2 moves up
  EXPECT_EQ(s.scene->board.step, 1);
}

TEST_F(StartupModes, TheDraggedCopyIsDrawnOverEveryCardTillItLands) {
  s.startLevel(134);
  CardSprite& copy = *s.scene->board.movers[1][0];
  const int restZ = copy.getLocalZOrder();
  EXPECT_FALSE(drawnLastOfTheCards(SceneRunner::facePlace(copy)));

  // Dragged over the 8 at c2 (whose copy is drawn later at rest) and dropped there: refused.
  s.runner.touchDown(s.centre(1, 0));
  s.runner.touchMove(s.centre(2, 1));
  EXPECT_TRUE(drawnLastOfTheCards(SceneRunner::facePlace(copy)));
  s.runner.touchUp(s.centre(2, 1));
  s.runner.advance(0.25);  // on its way back
  EXPECT_TRUE(drawnLastOfTheCards(SceneRunner::facePlace(copy)));
  s.runner.advance(0.3);
  EXPECT_EQ(copy.getLocalZOrder(), restZ);
  s.runner.advance(1.0);

  // Dropped on the blank a1: over the cards while it settles, then back at its own z.
  s.drag(s.centre(1, 0), s.centre(0, 0) + qe::Vec2(30, 0));
  s.runner.advance(0.15);
  EXPECT_TRUE(drawnLastOfTheCards(SceneRunner::facePlace(copy)));
  s.runner.advance(0.3);
  EXPECT_EQ(copy.getLocalZOrder(), restZ);
}

TEST_F(StartupModes, TheHintsCardMoveFliesTheCopyOverTheCards) {
  s.startLevel(134);
  s.scene->performstartup();  // from (1, 2) to (1, 1)
  CardSprite& copy = *s.scene->board.movers[1][2];
  const int restZ = s.scene->board.movers[0][0]->getLocalZOrder();
  s.runner.advance(0.25);
  EXPECT_TRUE(drawnLastOfTheCards(SceneRunner::facePlace(copy)));
  s.runner.advance(0.35);
  EXPECT_EQ(copy.getLocalZOrder(), restZ);
}

TEST_F(StartupModes, TheHintsCardMoveDuringAMissedDropsReturnLeavesNoCopyBehind) {
  s.startLevel(134);
  s.drag(s.centre(1, 0), s.centre(0, 1));  // refused: the Block Card's copy heads home
  s.runner.advance(0.2);
  s.scene->performstartup();  // 134: the 4 at b1 to b2
  s.runner.advance(1.6);      // past the missed drop's 1.5 s
  EXPECT_EQ(s.card(1, 1).getNumber(), 4);
  EXPECT_TRUE(s.card(1, 0).getBlock());
  for (const auto& column : s.scene->board.movers) {
    for (const auto& copy : column) {
      if (!copy) continue;
      EXPECT_FALSE(copy->getCardLayer()->isVisible());
      EXPECT_FALSE(copy->isShaking());
    }
  }
  s.swipe(4);
  s.swipe(4);
  EXPECT_FALSE(s.isStart());  // the stored solution still wins
}

// --- Operator Exchange Mode (level 121: 2 at a2 over 9 at a3; goal 18) ---

TEST_F(StartupModes, OperatorDroppedNowhereGoesHome) {
  s.startLevel(121);
  qe::Sprite& left = *s.scene->startupTouch.icons[2];
  const qe::Vec2 home = s.scene->operatorhome(2);
  s.drag(home, {700, 1700});
  s.runner.advance(0.55);
  EXPECT_NEAR(left.getPositionX(), home.x, 4.5f);  // it may be mid-wobble
  EXPECT_NEAR(left.getPositionY(), home.y, 4.5f);
  EXPECT_EQ(s.scene->board.core.operators(), (std::array<int, 4>{1, 2, 3, 4}));
  s.swipe(2);
  EXPECT_EQ(s.scene->board.step, 0);
}

TEST_F(StartupModes, ExchangingLeftAndDownSwapsTheirOperatorsForTheLevel) {
  s.startLevel(121);
  qe::Sprite& left = *s.scene->startupTouch.icons[2];
  qe::Sprite& down = *s.scene->startupTouch.icons[1];
  const qe::Vec2 leftHome = s.scene->operatorhome(2);
  const qe::Vec2 downHome = s.scene->operatorhome(1);
  const double t = s.runner.now();
  s.drag(leftHome, downHome);
  EXPECT_EQ(s.scene->board.core.operators(), (std::array<int, 4>{1, 3, 2, 4}));
  s.runner.advance(0.45);
  EXPECT_FALSE(s.runner.playedSince("popout.mp3", t + 0.2));
  s.runner.advance(0.1);
  EXPECT_TRUE(s.runner.playedSince("popout.mp3", t));
  EXPECT_EQ(left.getPosition(), downHome);
  EXPECT_EQ(down.getPosition(), leftHome);
  EXPECT_FALSE(s.scene->startup.operatorWobble);

  s.swipe(2);  // down now multiplies: 2 x 9 = 18
  EXPECT_EQ(s.scene->board.step, 1);
  EXPECT_FALSE(s.isStart());
}

TEST_F(StartupModes, DraggedAndFlyingOperatorIconsAreDrawnOverTheCards) {
  s.startLevel(121);
  qe::Sprite& left = *s.scene->startupTouch.icons[2];
  qe::Sprite& down = *s.scene->startupTouch.icons[1];
  const int restZ = left.getLocalZOrder();
  EXPECT_FALSE(drawnOverTheCards("chen.png"));  // at rest the icons sit under the cards

  // A drop on nothing: over the cards while dragged and on its way home, under them after.
  s.runner.touchDown(s.scene->operatorhome(2));
  s.runner.touchMove(s.centre(1, 1));
  EXPECT_TRUE(drawnOverTheCards("chen.png"));
  s.runner.touchUp(s.centre(1, 1));
  s.runner.advance(0.25);
  EXPECT_TRUE(drawnOverTheCards("chen.png"));
  s.runner.advance(0.3);
  EXPECT_FALSE(drawnOverTheCards("chen.png"));
  EXPECT_EQ(left.getLocalZOrder(), restZ);

  // The exchange: both icons fly over the cards, then rest under them again.
  s.runner.stroke(s.scene->operatorhome(2), s.scene->operatorhome(1), 10);
  s.runner.advance(0.25);
  EXPECT_TRUE(drawnOverTheCards("chen.png"));
  EXPECT_TRUE(drawnOverTheCards("jian.png"));
  s.runner.advance(0.3);
  EXPECT_FALSE(drawnOverTheCards("chen.png"));
  EXPECT_FALSE(drawnOverTheCards("jian.png"));
  EXPECT_EQ(left.getLocalZOrder(), restZ);
  EXPECT_EQ(down.getLocalZOrder(), restZ);
}

TEST_F(StartupModes, TheHintsExchangeFliesTheIconsOverTheCards) {
  s.startLevel(121);
  const int restZ = s.scene->startupTouch.icons[2]->getLocalZOrder();
  s.scene->movecal(3, 2);
  s.runner.advance(0.25);
  EXPECT_TRUE(drawnOverTheCards("chen.png"));
  EXPECT_TRUE(drawnOverTheCards("jian.png"));
  s.runner.advance(0.3);
  for (const auto& icon : s.scene->startupTouch.icons) EXPECT_EQ(icon->getLocalZOrder(), restZ);
  s.startLevel(121);
  EXPECT_FALSE(drawnOverTheCards("chen.png"));
}

TEST_F(StartupModes, LeftSubtractsAfterTheExchangeUntilTheBoardIsLaidOutAgain) {
  s.startLevel(121);
  s.scene->movecal(3, 2);
  s.runner.advance(0.6);
  rules::Board b = s.scene->rulesBoard();
  EXPECT_EQ(b.operatorOf(rules::kLeft), rules::kSubtract);
  EXPECT_EQ(b.operatorOf(rules::kDown), rules::kMultiply);
  s.scene->movecal(1, 4);  // the exchange happens once
  EXPECT_EQ(s.scene->board.core.operators(), (std::array<int, 4>{1, 3, 2, 4}));
  s.startLevel(121);
  EXPECT_EQ(s.scene->board.core.operators(), (std::array<int, 4>{1, 2, 3, 4}));
}

TEST_F(StartupModes, AnExchangeCutShortByANewBoardNeitherSwapsItsIconsNorOpensIt) {
  s.startLevel(121);
  s.scene->movecal(3, 2);
  s.runner.advance(0.2);
  s.startLevel(121);  // rebuilt (the hint) while the icons are still flying
  s.runner.advance(0.5);
  EXPECT_EQ(s.scene->board.core.operators(), (std::array<int, 4>{1, 2, 3, 4}));
  for (int i = 0; i < 4; ++i) {  // home, give or take the new board's wobble
    const qe::Vec2 at = s.scene->startupTouch.icons[static_cast<std::size_t>(i)]->getPosition();
    EXPECT_NEAR(at.x, s.scene->operatorhome(i).x, 6) << "icon " << i;
    EXPECT_NEAR(at.y, s.scene->operatorhome(i).y, 6) << "icon " << i;
  }
  s.swipe(3);  // the new board still waits for its exchange
  EXPECT_EQ(s.scene->board.step, 0);
  s.scene->movecal(3, 2);
  s.runner.advance(0.6);
  EXPECT_EQ(s.scene->board.core.operators(), (std::array<int, 4>{1, 3, 2, 4}));
}

TEST_F(StartupModes, ABoardLaidOutBeforeTheIconsStartWobblingKeepsThemStill) {
  s.startLevel(121);  // the wobble starts 0.5 s after the board is built; startLevel waits
  s.scene->calllevel(121);
  s.scene->board.level = 1;
  s.scene->calllevel(1);  // within the 0.5 s
  s.runner.advance(1.0);
  EXPECT_FALSE(s.scene->startup.operatorWobble);
  for (const auto& icon : s.scene->startupTouch.icons) {
    EXPECT_EQ(icon->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(icon->getRotation(), 0);
  }
}

}  // namespace

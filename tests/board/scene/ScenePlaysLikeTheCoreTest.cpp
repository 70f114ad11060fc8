// Random boards with every kind of card and channel, played on the whole scene through finger
// strokes and the Undo button, and alongside on a rules board of the test's own: after every
// swipe and every undo each cell of the scene shows what the rules core says it holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "app/LevelHud.h"
#include "board/CardSprite.h"
#include "board/rules/Swipe.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "tests/board/scene/GameFixture.h"

namespace boardtest {
namespace {

class RandomBoards {
 public:
  explicit RandomBoards(uint32_t seed) : rng_(seed) {}
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // Values as the levels have them, now and then a larger one.
  int32_t value() {
    const int32_t v = pick(0, 9) == 0 ? pick(-300, 300) : pick(-9, 24);
    return v == 0 ? 1 : v;
  }

  rules::Board board() {
    const int sides[] = {1, 2, 3, 3, 3, 4, 5};
    rules::Board b(sides[pick(0, 6)], sides[pick(0, 6)]);
    if (pick(0, 2) == 0) b.swapOperators(pick(1, 4), pick(1, 4));  // an operator exchange
    for (int c = 0; c < b.columns(); ++c) {
      for (int r = 0; r < b.rows(); ++r) {
        rules::Card& card = b.card(c, r);
        switch (pick(0, 11)) {
          case 0:
          case 1:
          case 2: card.setall(value(), 0, 0, 0, 0); break;
          case 3: card.setall(value(), 0, 0, pick(1, 3), 0); break;      // Color Card
          case 4: card.setall(value(), 0, 1, pick(0, 3) == 0 ? pick(1, 3) : 0, 0); break;  // Locked
          case 5: card.setall(0, 1, 0, 0, 0); break;                     // Block Card
          case 6: card.setall(0, 0, 0, 0, pick(rules::kRunSquare, rules::kRunMinusOne)); break;
          case 7: card.setall(0, 0, 0, 0, rules::kRunDelete); break;
          case 8: card.setall(0, 0, 0, 0, pick(rules::kRunTint1, rules::kRunTint3)); break;
          case 9: card.setall(pick(0, 1) ? value() : 0, 0, 0, 0, 0, pick(1, 3)); break;  // Countdown
          default: break;  // empty
        }
        rules::Card& bg = b.background(c, r);
        if (pick(0, 3) == 0) bg.setBGColor(pick(1, 3));
        if (pick(0, 3) == 0) bg.setBGfx(pick(1, 2), pick(0, 1));  // One-Side or Rotation Channel
      }
    }
    return b;
  }

 private:
  std::mt19937 rng_;
};

// The card texture each state shows.
std::string cardTexture(const rules::Card& m) {
  static const char* const kRun[] = {"", "cardb12.png", "cardb8.png", "cardb9.png", "cardb10.png",
                                     "cardb11.png", "cardb25.png", "cardb26.png", "cardb27.png"};
  static const char* const kColour[] = {"", "cardb5.png", "cardb6.png", "cardb7.png"};
  if (m.getRun() != 0) return kRun[m.getRun()];
  if (m.getColor() != 0) return kColour[m.getColor()];
  if (m.getBlock() && m.getCount() == 0) return "cardb3.png";
  if (m.hasValue()) return "cardb2.png";
  return "cardb1.png";
}

// A background cell keeps the texture it was laid out with; its turns show as rotation.
std::string backgroundTexture(const rules::Card& laid) {
  if (laid.getBGfx() != 0) return laid.getBGfx() == rules::kChannelVertical ? "bgfx1.png" : "bgfx2.png";
  static const char* const kArea[] = {"cardb99.png", "cardb15.png", "cardb16.png", "cardb17.png"};
  return kArea[laid.getBGColor()];
}

// What the player sees of one cell, and what its getters report, against the model's cell.
void expectCardShows(const CardSprite& s, const rules::Card& m) {
  EXPECT_EQ(s.getNumber(), m.getNumber());
  EXPECT_EQ(s.getFenshu(), m.getFenshu());
  EXPECT_EQ(s.getBlock(), m.getBlock());
  EXPECT_EQ(s.getLock(), m.getLock());
  EXPECT_EQ(s.getColor(), m.getColor());
  EXPECT_EQ(s.getRun(), m.getRun());
  EXPECT_EQ(s.getCount(), m.getCount());

  const bool integer = m.hasValue() && !m.getFenshu();
  EXPECT_EQ(s.getLabel()->getString(), integer ? std::to_string(m.getNumber()) : "");
  EXPECT_EQ(s.getNumeratorLabel()->getString(), m.getFenshu() ? std::to_string(m.getFenzi()) : "");
  EXPECT_EQ(s.getDenominatorLabel()->getString(), m.getFenshu() ? std::to_string(m.getFenmu()) : "");
  EXPECT_EQ(s.getFractionBar()->isVisible(), m.getFenshu());
  EXPECT_EQ(s.getCardLayer()->getTextureName(), cardTexture(m));
  EXPECT_EQ(s.getLockImage()->isVisible(), m.getLock() && m.getCount() == 0);
  EXPECT_EQ(s.getCountdownImage()->isVisible(), m.getCount() > 0);
  if (m.getCount() >= 1 && m.getCount() <= 3) {
    EXPECT_EQ(s.getCountdownImage()->getTextureName(), "countdown" + std::to_string(m.getCount()) + ".png");
  }
}

void expectBackgroundShows(const CardSprite& s, const rules::Card& m, const rules::Card& laid) {
  EXPECT_EQ(s.getBGColor(), m.getBGColor());
  EXPECT_EQ(s.getBGfx(), m.getBGfx());
  EXPECT_EQ(s.getBGgear(), m.getBGgear());
  EXPECT_EQ(s.getCardLayer()->getTextureName(), backgroundTexture(laid));
  EXPECT_EQ(s.getCountdownImage()->isVisible(), m.getBGgear());  // the gear
}

class ScenePlaysLikeTheCore : public GameTest {
 protected:
  void expectSceneShows(const rules::Board& model, const rules::Board& laid) {
    for (int c = 0; c < model.columns(); ++c) {
      for (int r = 0; r < model.rows(); ++r) {
        SCOPED_TRACE(testing::Message() << "cell (" << c << ", " << r << ")");
        expectCardShows(card(c, r), model.card(c, r));
        expectBackgroundShows(scene->backgroundAt(c, r), model.background(c, r), laid.background(c, r));
      }
    }
  }

  // Once the turns have ended, a channel that has turned an odd number of times lies across
  // its lay-out, and its gear has turned the other way.
  void expectChannelsTurnedRight(const rules::Board& model, const rules::Board& laid) {
    for (int c = 0; c < model.columns(); ++c) {
      for (int r = 0; r < model.rows(); ++r) {
        if (!laid.background(c, r).getBGgear()) continue;
        SCOPED_TRACE(testing::Message() << "channel (" << c << ", " << r << ")");
        const CardSprite& bg = scene->backgroundAt(c, r);
        const float turns = bg.getCardLayer()->getRotation() / 90.0f;
        EXPECT_FLOAT_EQ(turns, std::round(turns));
        const bool across = model.background(c, r).getBGfx() != laid.background(c, r).getBGfx();
        EXPECT_EQ(std::lround(std::fabs(turns)) % 2 == 1, across);
        EXPECT_FLOAT_EQ(bg.getCountdownImage()->getRotation(), -2 * bg.getCardLayer()->getRotation());
      }
    }
  }
};

// Each seed plays its own boards; the moves wait only as long as the game makes them wait.
class RandomBoardsPlay : public ScenePlaysLikeTheCore, public testing::WithParamInterface<uint32_t> {};

TEST_P(RandomBoardsPlay, ThroughStrokesAndTheUndoButton) {
  RandomBoards random(GetParam());
  constexpr int kBoards = 50;
  constexpr int kActions = 10;
  constexpr double kMoveBlocks = 0.25 + 1.0 / 60;  // swipes wait for the last move's animation
  constexpr double kUndoShakes = 0.2 + 1.0 / 60;   // the undo button for its shake
  constexpr double kTurnEnds = 0.35 + 1.0 / 60;    // a channel's turn, from the move
  int moves = 0, undos = 0, wins = 0;
  for (int game = 0; game < kBoards; ++game) {
    SCOPED_TRACE(testing::Message() << "board " << game);
    const rules::Board laid = random.board();
    const int goal = random.pick(-9, 30);
    // As a board builder lays a board out; swipes are open at once.
    scene->setBoard(laid, goal);
    scene->savea(0);
    scene->showarr();
    levelhud::show(*scene, goal);
    std::vector<rules::Board> past{laid};  // the model's own history: one board per step
    expectSceneShows(past.back(), laid);
    double swipesOpen = runner.now();
    double undoOpen = runner.now();
    double turnsEnd = runner.now();

    for (int action = 0; action < kActions && inPlay(); ++action) {
      if (random.pick(0, 9) < 3) {
        runner.runUntil(undoOpen);
        runner.tapNode(*scene->screens.undo);
        undoOpen = runner.now() + kUndoShakes;
        turnsEnd = runner.now() + kTurnEnds;
        if (past.size() > 1) {
          past.pop_back();
          ++undos;
        }
        SCOPED_TRACE(testing::Message() << "undo " << action);
        ASSERT_EQ(scene->board.step, static_cast<int>(past.size()) - 1);
        expectSceneShows(past.back(), laid);
      } else {
        const int direction = random.pick(1, 4);
        rules::Board next = past.back();
        const bool moved = rules::playSwipe(next, direction);
        runner.runUntil(swipesOpen);
        swipe(direction);
        SCOPED_TRACE(testing::Message() << "swipe " << direction << " at " << action);
        if (moved) {
          past.push_back(next);
          ++moves;
          swipesOpen = runner.now() + kMoveBlocks;
          turnsEnd = runner.now() + kTurnEnds;
        }
        ASSERT_EQ(scene->board.step, static_cast<int>(past.size()) - 1);
        if (moved && rules::isWon(past.back(), goal)) {
          // The winning card loses its lock and colour; the board is closed to play.
          ++wins;
          EXPECT_FALSE(inPlay());
          for (int c = 0; c < next.columns(); ++c) {
            for (int r = 0; r < next.rows(); ++r) {
              rules::Card& winner = past.back().card(c, r);
              if (!winner.hasValue()) continue;
              winner.setLock(false);
              winner.setColor(0);
            }
          }
        }
        expectSceneShows(past.back(), laid);
      }
      if (HasFailure()) return;
    }
    runner.runUntil(turnsEnd);
    expectChannelsTurnedRight(past.back(), laid);
    runner.runUntil(std::max(swipesOpen, undoOpen));  // the next board starts with nothing pending
    if (HasFailure()) return;
  }
  // The boards are rich enough to test something: swipes move, undos undo.
  EXPECT_GT(moves, kBoards * 2);
  EXPECT_GT(undos, kBoards / 2);
  RecordProperty("moves", moves);
  RecordProperty("undos", undos);
  RecordProperty("wins", wins);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomBoardsPlay, testing::Values(20261225u, 7u, 1999u, 424242u));

}  // namespace
}  // namespace boardtest

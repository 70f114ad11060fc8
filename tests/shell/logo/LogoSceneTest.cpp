// The title logo on the game scene: its pieces per language, their appearance and colour
// play, and how a language switch, a level start and the title screen rebuild or remove it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/Random.h"
#include "engine/Sprite.h"
#include "shell/text/Language.h"
#include "tests/board/startup/SceneRunner.h"

namespace {

using scenetest::SceneRunner;

constexpr qe::Color3B kBase{62, 68, 84};

// The logo pieces among the scene's children ("p<language><piece>.png"), whatever the slots say.
std::vector<qe::Sprite*> piecesOnScene(const MainScene& scene) {
  std::vector<qe::Sprite*> out;
  for (const auto& child : scene.getChildren()) {
    auto* sprite = dynamic_cast<qe::Sprite*>(child.get());
    if (sprite == nullptr) continue;
    const std::string& name = sprite->getTextureName();
    if (name.size() > 5 && name[0] == 'p' && name[1] >= '1' && name[1] <= '4') out.push_back(sprite);
  }
  return out;
}

std::size_t filledSlots(const MainScene& scene) {
  std::size_t n = 0;
  for (const auto& piece : scene.logo.pieces) n += piece ? 1 : 0;
  return n;
}

// A level started as the level flow starts it from level select (the logo fades away).
void enterLevel(SceneRunner& s, int level) {
  s.scene->flow.screen = screenvalue::kInLevel;
  s.scene->board.level = level;
  s.scene->calllevel(level);
  s.scene->golevel();
  s.runner.advance(0.5);
}

auto withLanguage(int setlang) {
  return [setlang](qe::SettingsStore& store) { store.setInt(settings::keys::kSetLang, setlang); };
}

TEST(Logo, EachLanguageBuildsItsPiecesAtOnePointInTheBaseColour) {
  struct Case {
    int setlang;
    std::size_t pieces;
    const char* last;
  };
  const Case cases[] = {{1, 16, "p116.png"}, {2, 22, "p222.png"}, {3, 12, "p312.png"},
                        {4, 23, "p423.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    SceneRunner s(withLanguage(c.setlang));  // the loading step builds the logo
    const auto pieces = piecesOnScene(*s.scene);
    ASSERT_EQ(pieces.size(), c.pieces);
    EXPECT_EQ(filledSlots(*s.scene), c.pieces);
    EXPECT_EQ(s.scene->logo.pieces[c.pieces - 1]->getTextureName(), c.last);
    const qe::Vec2 place(s.scene->layout.visibleOrigin.x + s.scene->layout.visibleSize.width / 2,
                         s.scene->layout.visibleOrigin.y + s.scene->layout.visibleSize.height -
                             200 - static_cast<float>(s.scene->layout.margin));
    for (const qe::Sprite* piece : pieces) {
      EXPECT_EQ(piece->getPosition(), place);
      EXPECT_EQ(piece->getLocalZOrder(), 3);
      EXPECT_EQ(piece->getColor(), kBase);
    }
  }
}

TEST(Logo, FadesInAfterSevenTenthsOfASecondThenKeepsChangingAtRandom) {
  seedRandom(7);
  SceneRunner s;
  qe::Sprite* piece = s.scene->logo.pieces[0].get();
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->getOpacity(), 0);
  s.runner.advance(0.65);
  EXPECT_EQ(piece->getOpacity(), 0);
  s.runner.advance(0.6);  // halfway through the fade-in
  EXPECT_GT(piece->getOpacity(), 60);
  EXPECT_LT(piece->getOpacity(), 200);
  s.runner.advance(0.5);
  // The colour play: each step ends back on the base colour at 128..255, and the pieces
  // never settle on one look.
  std::set<int> opacities;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    s.runner.runFrames(1);
    opacities.insert(piece->getOpacity());
  }
  EXPECT_GT(opacities.size(), 20u);
  EXPECT_GT(piece->getNumberOfRunningActions(), 0u);
}

TEST(Logo, ASwitchFromTwentyThreePiecesToSixteenLeavesNoOldPieceBehind) {
  SceneRunner s(withLanguage(4));  // Traditional Chinese, 23 pieces
  ASSERT_EQ(filledSlots(*s.scene), 23u);
  const qe::Ptr<qe::Sprite> old = s.scene->logo.pieces[22];
  s.scene->calllang();  // to English
  EXPECT_EQ(filledSlots(*s.scene), 0u);
  EXPECT_TRUE(piecesOnScene(*s.scene).empty());
  EXPECT_EQ(old->getParent(), nullptr);
  EXPECT_EQ(old.use_count(), 1);  // only this test still holds it
  s.runner.advance(0.1);
  const auto pieces = piecesOnScene(*s.scene);
  ASSERT_EQ(pieces.size(), 16u);
  for (const qe::Sprite* piece : pieces) EXPECT_EQ(piece->getTextureName().substr(0, 2), "p1");
  EXPECT_EQ(filledSlots(*s.scene), 16u);
  for (std::size_t k = 16; k < LogoState::kMaxPieces; ++k) EXPECT_FALSE(s.scene->logo.pieces[k]);
}

TEST(Logo, FourQuickSwitchesEndWithExactlyOneLogo) {
  SceneRunner s;
  for (int press = 0; press < 4; ++press) {
    s.scene->calllang();
    s.runner.advance(0.35);
  }
  EXPECT_EQ(piecesOnScene(*s.scene).size(), 16u);  // English again, once
  EXPECT_EQ(filledSlots(*s.scene), 16u);
}

TEST(Logo, IsNotRebuiltOverALevel) {
  SceneRunner s;
  enterLevel(s, 5);
  EXPECT_TRUE(piecesOnScene(*s.scene).empty());
  s.scene->calllang();  // from the tips book, opened in the level
  s.runner.advance(0.1);
  EXPECT_TRUE(piecesOnScene(*s.scene).empty());
  EXPECT_EQ(filledSlots(*s.scene), 0u);
}

TEST(Logo, AHostThatCannotTellTheLanguageGetsTheEnglishLogo) {
  SceneRunner s;
  s.host.removeMethod("checklang");
  s.scene->clearlogo(1);
  s.scene->chooselang();
  s.scene->createlogo();
  const auto pieces = piecesOnScene(*s.scene);
  ASSERT_EQ(pieces.size(), 16u);
  EXPECT_EQ(pieces.front()->getTextureName(), "p11.png");
}

TEST(Logo, ClearingWithTheFadeEmptiesTheSlotsAtOnceAndThePiecesGoIn03Seconds) {
  SceneRunner s;
  s.runner.advance(2);
  s.scene->clearlogo(0);
  EXPECT_EQ(filledSlots(*s.scene), 0u);
  ASSERT_EQ(piecesOnScene(*s.scene).size(), 16u);
  s.runner.advance(0.15);
  for (const qe::Sprite* piece : piecesOnScene(*s.scene)) EXPECT_LT(piece->getOpacity(), 200);
  s.runner.advance(0.2);
  EXPECT_TRUE(piecesOnScene(*s.scene).empty());
}

TEST(Logo, ALevelStartFadesItAndHomeBuildsItAgain) {
  SceneRunner s;
  enterLevel(s, 5);
  EXPECT_TRUE(piecesOnScene(*s.scene).empty());
  s.runner.advance(2);
  s.scene->callhome();
  s.runner.advance(0.1);
  EXPECT_EQ(piecesOnScene(*s.scene).size(), 16u);
}

}  // namespace

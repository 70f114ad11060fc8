// The level screen's Home, Undo, Restart and Hint buttons look unavailable (tinted grey) while
// they are disabled, whoever disables them, and white again once enabled.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/MenuItem.h"
#include "tests/board/scene/GameFixture.h"

namespace boardtest {
namespace {

constexpr qe::Color3B kGrey{150, 150, 150};

class ButtonLook : public GameTest {
 protected:
  // The tint the player sees on `image` in the last frame (the button shown on screen).
  qe::Color4B drawnTint(const std::string& image) {
    const auto quads = runner.drawnWithTexture(image);
    EXPECT_FALSE(quads.empty()) << image;
    return quads.empty() ? qe::Color4B{} : quads.front().tint;
  }
  std::array<qe::MenuItemImage*, 4> buttons() const {
    return {scene->screens.home.get(), scene->screens.undo.get(), scene->screens.regame.get(),
            scene->screens.hint.get()};
  }
};

TEST_F(ButtonLook, AllFourTurnGreyTogetherAndWhiteAgain) {
  layOut(boardWithRow(0, 0, 3, 5), 15, 5);
  scene->setlevelbuttons(false);
  for (qe::MenuItemImage* b : buttons()) EXPECT_EQ(b->getColor(), kGrey);
  scene->screens.undo->setPosition(440, 300);  // on screen, to read what is drawn
  runner.runFrames(1);
  EXPECT_EQ(drawnTint("undo.png"), (qe::Color4B{150, 150, 150, 255}));
  scene->setlevelbuttons(true);
  for (qe::MenuItemImage* b : buttons()) EXPECT_EQ(b->getColor(), qe::kWhite);
  runner.runFrames(1);
  EXPECT_EQ(drawnTint("undo.png"), (qe::Color4B{255, 255, 255, 255}));
}

TEST_F(ButtonLook, UndoIsGreyOnlyWhileItShakes) {
  layOut(boardWithRow(0, 0, 3, 5), 15, 5);
  scene->callundo();  // nothing to undo: it shakes all the same
  EXPECT_EQ(scene->screens.undo->getColor(), kGrey);
  runner.advance(0.25);  // the 0.2 s shake is over
  EXPECT_TRUE(scene->screens.undo->isEnabled());
  EXPECT_EQ(scene->screens.undo->getColor(), qe::kWhite);
}

TEST_F(ButtonLook, AWinGreysHomeAndRestart) {
  layOut(boardWithRow(0, 0, 3, 5), 15, 5);
  swipe(3);
  runner.advance(0.3);
  swipe(3);  // 5 x 3 on the edge wins
  ASSERT_FALSE(inPlay());
  EXPECT_EQ(scene->screens.home->getColor(), kGrey);
  EXPECT_EQ(scene->screens.regame->getColor(), kGrey);
}

}  // namespace
}  // namespace boardtest

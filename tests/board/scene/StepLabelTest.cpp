// The step label in the four languages.

#include <gtest/gtest.h>

#include "engine/Label.h"
#include "tests/board/scene/GameFixture.h"

namespace boardtest {
namespace {

using StepLabelTest = GameTest;

// The fields are set directly, so changestepnow has to be called to rewrite the label. Only the
// prefix changes with the language index.
TEST_F(StepLabelTest, ReadsPrefixStepAndSolutionLength) {
  struct Case {
    int language;
    const char* text;
  };
  // The prefixes are UTF-8 bytes written as escapes, so the comparison does not depend on the
  // source file's encoding.
  const Case cases[] = {{0, "Step : 1 / 4"},
                        {1, "\xE6\xAD\xA5\xE6\x95\xB0 : 1 / 4"},
                        {2, "\xE7\xA7\xBB\xE5\x8B\x95 : 1 / 4"},
                        {3, "\xE6\xAD\xA5\xE6\x95\xB8 : 1 / 4"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.language);
    scene->language.index = k.language;
    scene->board.level = 8;  // a four-move solution
    scene->board.step = 1;
    scene->changestepnow();
    EXPECT_EQ(scene->screens.stepLabel->getString(), k.text);
  }
}

TEST_F(StepLabelTest, FollowsSwipesAndUndo) {
  // A goal of 999 cannot be won with 5 and 3 in one swipe, and level 8 supplies the 4.
  layOut(boardWithRow(0, 5, 0, 3), 999, 8);
  scene->changestepnow();
  EXPECT_EQ(scene->screens.stepLabel->getString(), "Step : 0 / 4");
  swipe(3);
  // No changestepnow call here: the swipe, and later the undo, must refresh the label themselves.
  EXPECT_EQ(scene->screens.stepLabel->getString(), "Step : 1 / 4");
  runner.advance(0.3);
  scene->callundo();
  EXPECT_EQ(scene->screens.stepLabel->getString(), "Step : 0 / 4");
}

TEST_F(StepLabelTest, LeftAloneInTimeModeAndForUnknownLanguages) {
  scene->board.level = 5;
  scene->changestepnow();
  const std::string before = scene->screens.stepLabel->getString();
  // A rewritten label would now show step 3, so unchanged text proves that the call left it alone.
  scene->board.step = 3;
  scene->timeMode.active = true;
  scene->changestepnow();
  EXPECT_EQ(scene->screens.stepLabel->getString(), before);
  // Time mode is off again, so the last check depends on the language index alone.
  scene->timeMode.active = false;
  scene->language.index = 7;
  scene->changestepnow();
  EXPECT_EQ(scene->screens.stepLabel->getString(), before);
}

}  // namespace
}  // namespace boardtest

// Every level's stored solution, played on the game scene as the player plays it: the
// start-up action through its completion, then each swipe as a finger stroke. The level is
// won on exactly the last swipe.

#include <gtest/gtest.h>

#include "levels/table/LevelTable.h"
#include "tests/board/startup/SceneRunner.h"

namespace {

class StoredSolutionOnScene : public ::testing::TestWithParam<int> {};

TEST_P(StoredSolutionOnScene, WinsOnTheLastSwipe) {
  const int level = GetParam();
  const levels::LevelRecord* record = levels::findLevel(level);
  ASSERT_NE(record, nullptr);
  scenetest::SceneRunner s(scenetest::guidesSeen);
  s.startLevel(level);
  ASSERT_TRUE(s.isStart());

  s.scene->performstartup();
  s.runner.advance(0.6);  // the completion's animation, then swipes resume

  const std::string& solution = record->solution;
  for (std::size_t i = 0; i < solution.size(); ++i) {
    ASSERT_TRUE(s.isStart()) << "won before swipe " << i + 1 << " of " << solution;
    s.swipe(solution[i] - '0');
    ASSERT_EQ(s.scene->board.step, static_cast<int>(i) + 1)
        << "swipe " << i + 1 << " (" << solution[i] << ") of " << solution << " moved nothing";
  }
  EXPECT_FALSE(s.isStart()) << "not won after " << solution;
}

INSTANTIATE_TEST_SUITE_P(AllLevels, StoredSolutionOnScene, ::testing::Range(1, 161));

}  // namespace

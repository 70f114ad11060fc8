// Every level's stored solution, played on the game scene as the player plays it: the
// start-up action through its completion, then each swipe as a finger stroke. The level is
// won on exactly the last swipe.
//
// Each level is played on a fresh scene. The levels run in batches, one test case per batch,
// so a test run starts ten programs rather than 160; a failure names its level.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "levels/table/LevelTable.h"
#include "tests/board/startup/SceneRunner.h"

namespace {

constexpr int kLevelsPerBatch = 16;

struct Batch {
  int first = 1;
  int last = 1;
};

void PrintTo(const Batch& b, std::ostream* out) {
  *out << "levels " << b.first << " to " << b.last;
}

std::vector<Batch> allBatches() {
  std::vector<Batch> batches;
  for (int first = 1; first <= levels::kLevelCount; first += kLevelsPerBatch) {
    batches.push_back({first, std::min(first + kLevelsPerBatch - 1, levels::kLevelCount)});
  }
  return batches;
}

std::string threeDigits(int n) {
  const std::string s = std::to_string(n);
  return std::string(s.size() < 3 ? 3 - s.size() : 0, '0') + s;
}

// A fatal failure ends this level only; the batch goes on with the next one.
void playStoredSolution(int level) {
  const levels::LevelRecord* record = levels::findLevel(level);
  ASSERT_NE(record, nullptr) << "level " << level << " is not in the table";
  scenetest::SceneRunner s(scenetest::guidesSeen);
  s.startLevel(level);
  ASSERT_TRUE(s.isStart()) << "level " << level << " did not start";

  s.scene->performstartup();
  s.runner.advance(0.6);  // the completion's animation, then swipes resume

  const std::string& solution = record->solution;
  for (std::size_t i = 0; i < solution.size(); ++i) {
    ASSERT_TRUE(s.isStart()) << "level " << level << " won before swipe " << i + 1 << " of "
                             << solution;
    s.swipe(solution[i] - '0');
    ASSERT_EQ(s.scene->board.step, static_cast<int>(i) + 1)
        << "level " << level << ": swipe " << i + 1 << " (" << solution[i] << ") of " << solution
        << " moved nothing";
  }
  EXPECT_FALSE(s.isStart()) << "level " << level << " not won after " << solution;
}

class StoredSolutionsOnScene : public ::testing::TestWithParam<Batch> {};

TEST_P(StoredSolutionsOnScene, WinOnTheLastSwipe) {
  for (int level = GetParam().first; level <= GetParam().last; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    playStoredSolution(level);
  }
}

TEST(StoredSolutionsOnSceneBatches, CoverEveryLevelOnce) {
  int next = 1;
  for (const Batch& b : allBatches()) {
    EXPECT_EQ(b.first, next);
    EXPECT_LE(b.first, b.last);
    next = b.last + 1;
  }
  EXPECT_EQ(next, static_cast<int>(levels::allLevels().size()) + 1);
}

// Cases named after their levels:
// "AllLevels/StoredSolutionsOnScene.WinOnTheLastSwipe/Levels017To032".
INSTANTIATE_TEST_SUITE_P(AllLevels, StoredSolutionsOnScene, ::testing::ValuesIn(allBatches()),
                         [](const ::testing::TestParamInfo<Batch>& batch) {
                           return "Levels" + threeDigits(batch.param.first) + "To" +
                                  threeDigits(batch.param.last);
                         });

}  // namespace

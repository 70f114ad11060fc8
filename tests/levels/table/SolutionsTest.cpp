#include "levels/table/SolutionCheck.h"

#include <gtest/gtest.h>

#include "levels/table/LevelTable.h"

namespace levels {
namespace {

TEST(StoredSolutions, EveryLevelWinsExactlyOnItsLastSwipe) {
  for (const LevelRecord& record : allLevels()) {
    const SolutionReplay replay = replaySolution(record);
    EXPECT_TRUE(replay.ok()) << replay.problem;
    EXPECT_EQ(replay.wonAtSwipe, record.par()) << "level " << record.level;
  }
}

// The replay must catch each way a stored solution can be wrong.
TEST(StoredSolutions, ReplayReportsEachKindOfFault) {
  struct Case {
    int level;
    const char* solution;
    const char* expected;
  };
  const Case cases[] = {
      {3, "1", "not won after its 1 swipes"},         // one swipe short
      {3, "131", "won already at swipe 2 of 3"},       // one swipe too many
      {2, "42", "swipe 1 of 2 (right) moves nothing"}, // both cards stand on the right edge
      {83, "24243", "not won"},                        // a wrong last swipe
      {3, "", "not won after its 0 swipes"},           // no solution at all
  };
  for (const Case& c : cases) {
    LevelRecord record = *findLevel(c.level);
    record.solution = c.solution;
    const SolutionReplay replay = replaySolution(record);
    EXPECT_FALSE(replay.ok()) << c.solution;
    EXPECT_NE(replay.problem.find(c.expected), std::string::npos)
        << c.solution << " -> " << replay.problem;
    EXPECT_TRUE(replay.problem.starts_with("level " + std::to_string(c.level) + ": "));
  }
}

TEST(StoredSolutions, AStartupActionThatCannotBeMadeIsReported) {
  LevelRecord record = *findLevel(91);  // its Extra Card goes to (1, 1)
  record.cells[1][1] = CardRecord{5, 0, 0, 0, 0, 0, 0, 0};
  const SolutionReplay replay = replaySolution(record);
  EXPECT_FALSE(replay.ok());
  EXPECT_NE(replay.problem.find("start-up action cannot be performed"), std::string::npos);
}

}  // namespace
}  // namespace levels

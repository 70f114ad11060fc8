/*
 * Plays a level's solution on a fresh board and stops at the first thing that goes wrong. The
 * board is laid out, given its stored start-up action and then swiped once per solution digit. The
 * win test runs before the first swipe and again after each one, which tells a win that comes too
 * soon from one on the last swipe.
 */
#include "levels/table/SolutionCheck.h"

#include "board/rules/Swipe.h"
#include "levels/table/BoardFormat.h"
#include "levels/table/LevelLayout.h"
#include "levels/table/StartupActions.h"

namespace levels {
namespace {

std::string describe(const rules::Board& board) {
  const auto rows = formatRows(board);
  return "[" + rows[0] + " | " + rows[1] + " | " + rows[2] + "]";
}

}  // namespace

const char* directionName(int direction) {
  switch (direction) {
    case rules::kUp: return "up";
    case rules::kDown: return "down";
    case rules::kLeft: return "left";
    case rules::kRight: return "right";
    // A digit outside the four codes still needs a name, as the swipe's text is built before the
    // swipe is tried.
    default: return "?";
  }
}

SolutionReplay replaySolution(const LevelRecord& record) {
  SolutionReplay result;
  const std::string level = "level " + std::to_string(record.level) + ": ";
  rules::Board board;
  layOutLevel(record, board);
  if (!performStoredStartupAction(record, board)) {
    result.problem = level + "its stored start-up action cannot be performed";
    return result;
  }
  if (rules::isWon(board, record.goal)) {
    result.problem = level + "won before any swipe";
    return result;
  }
  const int par = record.par();
  for (int i = 0; i < par; ++i) {
    const int direction = record.solution[static_cast<std::size_t>(i)] - '0';
    const std::string swipe = "swipe " + std::to_string(i + 1) + " of " + std::to_string(par) +
                              " (" + directionName(direction) + ")";
    if (!rules::playSwipe(board, direction)) {
      result.problem = level + swipe + " moves nothing; board " + describe(board);
      return result;
    }
    if (rules::isWon(board, record.goal)) {
      result.wonAtSwipe = i + 1;
      // wonAtSwipe stays set on this failure: with par 5 and a win at swipe 3 it is 3.
      if (i + 1 < par) {
        result.problem = level + "won already at " + swipe;
        return result;
      }
    }
  }
  // With par 0 the loop is skipped and wonAtSwipe equals par, so the inequality alone would pass.
  if (par == 0 || result.wonAtSwipe != par) {  // an empty solution wins nothing either
    result.problem = level + "not won after its " + std::to_string(par) +
                     " swipes; goal " + std::to_string(record.goal) + ", board " +
                     describe(board);
  }
  return result;
}

}  // namespace levels

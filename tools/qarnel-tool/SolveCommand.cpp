// qarnel-tool solve: the shortest winning swipe sequences of levels, against their par.

#include <chrono>
#include <optional>
#include <ostream>
#include <vector>

#include "levels/table/LevelLayout.h"
#include "levels/table/LevelTable.h"
#include "levels/table/StartupActions.h"
#include "tools/qarnel-tool/Commands.h"
#include "tools/qarnel-tool/Solver.h"

namespace qtool {
namespace {

constexpr int kDefaultMaxDepth = 16;

// Both flags start false, so an early return of {} counts as unsolved. parOptimal is set only
// together with solved.
struct LevelVerdict {
  bool solved = false;
  bool parOptimal = false;
};

// Prints one line for the level and adds its board count to states, which the caller totals over
// all levels. A level whose start-up action fails adds nothing.
LevelVerdict solveLevel(const levels::LevelRecord& record, int maxDepth, std::ostream& out,
                        uint64_t& states) {
  rules::Board board;
  levels::layOutLevel(record, board);
  out << "level " << record.level << ": ";
  // The action changes the board before the search starts, so the optimum counts only the swipes
  // that follow it.
  if (!levels::performStoredStartupAction(record, board)) {
    out << "its stored start-up action cannot be performed\n";
    return {};
  }
  const SolveResult r = solveBoard(board, record.goal, maxDepth);
  states += r.statesVisited;
  if (!r.solved) {
    // The two messages differ in strength: with a depth of 16, "no win within 16 swipes" leaves a
    // win at 17 possible, while "no win at all" means the search ran out of new boards.
    out << (r.depthExhausted ? "no win within " + std::to_string(maxDepth) + " swipes"
                             : std::string("no win at all"))
        << " (" << r.statesVisited << " boards); stored par " << record.par() << "\n";
    return {};
  }
  // A par that differs in either direction is reported: par 6 against an optimum of 5 prints "is
  // NOT optimal", yet the level still counts as solved.
  const bool parOptimal = record.par() == r.optimum;
  out << "optimum " << r.optimum << ", " << r.optimalCount << " optimal sequence"
      << (r.optimalCount == 1 ? "" : "s") << " (first " << r.firstOptimal << "), stored par "
      << record.par() << (parOptimal ? " is optimal" : " is NOT optimal") << " ("
      << record.solution << ")\n";
  return {true, parOptimal};
}

}  // namespace

int runSolve(Args args, std::ostream& out, std::ostream& err) {
  int maxDepth = kDefaultMaxDepth;
  bool all = false;
  std::optional<int> level;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--all") {
      all = true;
    } else if (arg == "--max-depth") {
      // The bound on i is tested first, so args[i + 1] is read only when it exists. parseInt
      // writes straight into maxDepth, and 0 or a negative number is then refused.
      if (i + 1 >= args.size() || !parseInt(args[i + 1], maxDepth) || maxDepth < 1) {
        return usageError(err, "--max-depth needs a number of swipes, 1 or more");
      }
      ++i;
    } else if (int n = 0; parseInt(arg, n) && !level) {
      // Only the first number becomes the level; a second one fails the !level test and ends in
      // the error below.
      level = n;
    } else {
      return usageError(err, "solve: unexpected argument \"" + std::string(arg) + "\"");
    }
  }
  // Equal values mean that both or neither were given: "--all 5" compares true with true, and no
  // arguments compare false with false.
  if (all == level.has_value()) return usageError(err, "solve needs LEVEL or --all");

  // Pointers to the table's records let one level and the whole table share the loop below.
  std::vector<const levels::LevelRecord*> records;
  if (all) {
    for (const levels::LevelRecord& r : levels::allLevels()) records.push_back(&r);
  } else {
    const levels::LevelRecord* r = levels::findLevel(*level);
    if (r == nullptr) {
      return usageError(err, "no level " + std::to_string(*level) + " (levels are 1 to 160)");
    }
    records.push_back(r);
  }

  const auto started = std::chrono::steady_clock::now();
  int solved = 0;
  int parOptimal = 0;
  uint64_t states = 0;
  for (const levels::LevelRecord* r : records) {
    const LevelVerdict v = solveLevel(*r, maxDepth, out, states);
    solved += v.solved ? 1 : 0;
    parOptimal += v.parOptimal ? 1 : 0;
  }
  if (all) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - started)
                        .count();
    out << solved << " of " << records.size() << " levels solved, stored par optimal for "
        << parOptimal << "; " << states << " boards searched in " << ms << " ms\n";
  }
  // The exit code depends on wins alone; a par that is not optimal shows in the output but does
  // not fail the run.
  return solved == static_cast<int>(records.size()) ? kExitOk : kExitFailed;
}

}  // namespace qtool

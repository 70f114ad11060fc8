// qarnel-tool verify: every level's stored solution, played through the rules.

#include <ostream>

#include "levels/table/LevelTable.h"
#include "levels/table/SolutionCheck.h"
#include "tools/qarnel-tool/Commands.h"

namespace qtool {

// A failed replay prints its problem and the loop goes on, so one run lists every failing level; a
// single failure is enough for kExitFailed.
int runVerify(Args args, std::ostream& out, std::ostream& err) {
  if (!args.empty()) return usageError(err, "verify takes no arguments");
  int failures = 0;
  for (const levels::LevelRecord& record : levels::allLevels()) {
    const levels::SolutionReplay replay = levels::replaySolution(record);
    if (!replay.ok()) {
      ++failures;
      out << "FAIL " << replay.problem << "\n";
    }
  }
  // The subtraction relies on allLevels() yielding kLevelCount records, because only failures are
  // counted.
  out << levels::kLevelCount - failures << " of " << levels::kLevelCount
      << " stored solutions win exactly on their last swipe\n";
  return failures == 0 ? kExitOk : kExitFailed;
}

}  // namespace qtool

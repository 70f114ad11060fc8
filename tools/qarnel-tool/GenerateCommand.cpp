// qarnel-tool generate: time-mode puzzles from a seed, one JSON line each.

#include <charconv>
#include <limits>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "levels/table/BoardFormat.h"
#include "timemode/generator/PuzzleMaker.h"
#include "tools/qarnel-tool/Commands.h"
#include "tools/qarnel-tool/JsonLine.h"

namespace qtool {
namespace {

constexpr uint64_t kDefaultSeed = 1;
constexpr int kDefaultCount = 1;
constexpr int kDefaultGameCount = 40;  // past the last step of the ladder (puzzle 31)
// One below the largest 32-bit value, so adding one to an accepted step cannot overflow.
constexpr int kLargestStep = std::numeric_limits<int32_t>::max() - 1;

// True only if the digits fill the whole text: "12x" stops before the end, "-1" has no unsigned
// reading and a number past 64 bits sets ec. For "12x" the seed is written all the same, so
// callers must use it only on true.
bool parseSeed(std::string_view text, uint64_t& seed) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, seed);
  return !text.empty() && ec == std::errc{} && ptr == end;
}

// The board must already have the plan applied, as rows, extras and operators are read from it and
// the rest from the plan.
void printPuzzle(std::ostream& out, const timegen::PuzzlePlan& plan, const rules::Board& board) {
  std::string extras = levels::formatExtras(board);
  // The exchange is known from the plan, so its mark is appended here, with a space only when
  // other extras come before it.
  if (plan.operatorExchange) extras += extras.empty() ? "OX" : " OX";
  const auto rows = levels::formatRows(board);
  JsonLine()
      .integer("puzzle", plan.shown)
      .integer("goal", plan.goal)
      .integers("numbers", std::span(plan.numbers).first(size_t(plan.numberCount)))
      .integer("solutions", plan.solutions)
      .integer("attempts", plan.attempts)
      .texts("rows", rows)
      .text("extras", extras)
      .text("ops", levels::formatOperators(board))
      .writeTo(out);
}

}  // namespace

int runGenerate(Args args, std::ostream& out, std::ostream& err) {
  bool first = false;
  // Optionals tell "not given" from a value, so --step 0 counts as given and a repeated option is
  // noticed.
  std::optional<int> step, count;
  std::optional<uint64_t> seed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--first") {
      if (first) return usageError(err, "--first given twice");
      first = true;
      continue;
    }
    if (arg != "--step" && arg != "--count" && arg != "--seed") {
      return usageError(err, "generate: unexpected argument \"" + std::string(arg) + "\"");
    }
    if (i + 1 >= args.size()) return usageError(err, std::string(arg) + " needs a value");
    // The next argument is taken as the value whatever it looks like: in "--step --first",
    // "--first" is read as a number and refused.
    const std::string_view value = args[++i];
    const std::string quoted = std::string(arg) + " \"" + std::string(value) + "\"";
    if (arg == "--seed") {
      if (seed) return usageError(err, "--seed given twice");
      uint64_t s = 0;
      if (!parseSeed(value, s)) {
        return usageError(err, quoted + ": the seed is a whole number from 0 to 2^64 - 1");
      }
      seed = s;
      continue;
    }
    // Only --step and --count get this far, so one reference serves both.
    std::optional<int>& target = arg == "--step" ? step : count;
    if (target) return usageError(err, std::string(arg) + " given twice");
    int n = 0;
    if (arg == "--step" && (!parseInt(value, n) || n < 0 || n > kLargestStep)) {
      return usageError(err, quoted + ": the puzzle counter N is a whole number from 0 to " +
                                 std::to_string(kLargestStep));
    }
    if (arg == "--count" && (!parseInt(value, n) || n < 1)) {
      return usageError(err, quoted + ": the count is a whole number, 1 or more");
    }
    target = n;
  }
  if (first && step) return usageError(err, "generate takes --first or --step N, not both");

  // One generator feeds the whole run. Each puzzle therefore depends on the draws before it, and
  // the same seed and options repeat the same output.
  timegen::SeededRandom random(seed.value_or(kDefaultSeed));
  if (first || step) {
    for (int k = 0; k < count.value_or(kDefaultCount); ++k) {
      const timegen::PuzzlePlan plan =
          first ? timegen::makeFirstPuzzle(random)
                : timegen::makeNextPuzzle(*step, false, false, random);
      // Here each puzzle gets a fresh board, so none builds on the one before; --step makes every
      // puzzle from the same counter.
      rules::Board board = timegen::startingBoard();
      timegen::applyPlan(plan, board);
      printPuzzle(out, plan, board);
    }
    return kExitOk;
  }

  // One game: each puzzle is solved at once and the next is laid on the same board.
  rules::Board board = timegen::startingBoard();
  timegen::PuzzlePlan plan = timegen::makeFirstPuzzle(random);
  // Printing comes before the test, so a count of 1 prints the first puzzle and makes no other.
  // The equality test ends the loop because the count is at least 1.
  for (int k = 0;;) {
    timegen::applyPlan(plan, board);
    printPuzzle(out, plan, board);
    if (++k == count.value_or(kDefaultGameCount)) break;
    // The counter just shown is the input for the next puzzle.
    plan = timegen::makeNextPuzzle(plan.shown, false, false, random);
  }
  return kExitOk;
}

}  // namespace qtool

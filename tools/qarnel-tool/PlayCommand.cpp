// qarnel-tool play: a board, then swipe by swipe, one JSON line each.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/rules/Swipe.h"
#include "levels/table/BoardFormat.h"
#include "levels/table/LevelLayout.h"
#include "levels/table/LevelTable.h"
#include "levels/table/StartupActions.h"
#include "tools/qarnel-tool/Commands.h"
#include "tools/qarnel-tool/JsonLine.h"

namespace qtool {
namespace {

// The line numbered swipe 0 shows the board before any swipe; later lines carry the direction
// digit, not a running number.
void printLine(std::ostream& out, int swipe, bool moved, bool won, int step,
               const rules::Board& board) {
  const auto rows = levels::formatRows(board);
  JsonLine()
      .integer("swipe", swipe)
      .boolean("moved", moved)
      .boolean("won", won)
      .integer("step", step)
      .texts("rows", rows)
      .text("extras", levels::formatExtras(board))
      .text("ops", levels::formatOperators(board))
      .writeTo(out);
}

// Checks that MOVES holds only direction digits.
bool validMoves(std::string_view moves, std::ostream& err) {
  // Checking everything first means a bad digit stops the command before any board line is
  // printed. Empty moves pass.
  for (char c : moves) {
    if (c < '1' || c > '4') {
      usageError(err, "moves \"" + std::string(moves) + "\": '" + std::string(1, c) +
                          "' is no swipe (1 up, 2 down, 3 left, 4 right)");
      return false;
    }
  }
  return true;
}

// Plays the swipes; swipes after a win are not played.
void play(rules::Board board, int32_t goal, std::string_view moves, std::ostream& out,
          std::ostream& err) {
  int step = 0;
  // A board that already meets the goal counts as won at step 0, and then no swipe is played.
  bool won = rules::isWon(board, goal);
  printLine(out, 0, false, won, step, board);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (won) {
      // If "1234" wins with its second swipe, i is 2 here and the last 2 are reported. A win on
      // the final swipe ends the loop without this message.
      err << "qarnel-tool: won at step " << step << "; the last " << moves.size() - i
          << " swipe(s) were not played\n";
      return;
    }
    // Gives 1 to 4, relying on validMoves having passed the text.
    const int direction = moves[i] - '0';
    const bool moved = rules::playSwipe(board, direction);
    // A swipe that moves nothing still gets its line but costs no step.
    if (moved) ++step;
    won = moved && rules::isWon(board, goal);
    printLine(out, direction, moved, won, step, board);
  }
}

// The level is looked up before the moves are checked, so with both wrong the level is the one
// reported.
int playLevel(std::string_view levelText, std::string_view moves, std::ostream& out,
              std::ostream& err) {
  int level = 0;
  if (!parseInt(levelText, level)) {
    return usageError(err, "level \"" + std::string(levelText) + "\" is not a number");
  }
  const levels::LevelRecord* record = levels::findLevel(level);
  if (record == nullptr) {
    return usageError(err, "no level " + std::to_string(level) + " (levels are 1 to 160)");
  }
  if (!validMoves(moves, err)) return kExitUsage;
  rules::Board board;
  levels::layOutLevel(*record, board);
  // The start-up action comes before play, so the swipe 0 line shows the board after it. If it
  // fails, no board line is printed.
  if (!levels::performStoredStartupAction(*record, board)) {
    err << "qarnel-tool: level " << level << ": its stored start-up action cannot be performed\n";
    return kExitFailed;
  }
  play(board, record->goal, moves, out, err);
  return kExitOk;
}

}  // namespace

int runPlay(Args args, std::ostream& out, std::ostream& err) {
  std::optional<std::string_view> goalText, rowsText, extrasText;
  std::vector<std::string_view> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Points at the variable the option fills, so the value and duplicate checks are written once
    // for all three.
    std::optional<std::string_view>* option = nullptr;
    if (arg == "--goal") option = &goalText;
    if (arg == "--rows") option = &rowsText;
    if (arg == "--extras") option = &extrasText;
    if (option != nullptr) {
      // The value is the next argument even if it starts with "--"; a missing value is reported
      // before a repeated option.
      if (i + 1 >= args.size()) return usageError(err, std::string(arg) + " needs a value");
      if (option->has_value()) return usageError(err, std::string(arg) + " given twice");
      *option = args[++i];
    } else if (arg.starts_with("--")) {
      return usageError(err, "unknown option " + std::string(arg));
    } else {
      positional.push_back(arg);
    }
  }

  // Any of the three options selects a board given by hand, so --extras alone ends in the error
  // below rather than being read as a level.
  if (!goalText && !rowsText && !extrasText) {
    if (positional.empty() || positional.size() > 2) {
      return usageError(err, "play needs LEVEL and optionally MOVES");
    }
    // Without MOVES only the starting board is printed.
    return playLevel(positional[0], positional.size() == 2 ? positional[1] : "", out, err);
  }

  if (!goalText || !rowsText) {
    return usageError(err, "a board given by hand needs --goal and --rows");
  }
  if (positional.size() > 1) {
    return usageError(err, "play --rows takes only MOVES besides its options");
  }
  int goal = 0;
  if (!parseInt(*goalText, goal)) {
    return usageError(err, "goal \"" + std::string(*goalText) + "\" is not a 32-bit integer");
  }
  const std::string_view moves = positional.empty() ? "" : positional[0];
  if (!validMoves(moves, err)) return kExitUsage;

  // Rows are parsed before extras, so an error in the rows is reported first.
  levels::Parsed<levels::CardGrid> cells = levels::parseRows(*rowsText);
  if (!cells) return notationError(err, cells.error);
  levels::Parsed<levels::ExtrasRecord> extras = levels::parseExtras(extrasText.value_or(""));
  if (!extras) return notationError(err, extras.error);
  // No start-up action is performed on this path, so extras that depend on one are refused rather
  // than dropped silently.
  if (extras.value->extraCard || extras.value->selector ||
      extras.value->mode != levels::StartupMode::kNone) {
    return usageError(err, "--extras: X=, S(), OX and MV wait for a start-up action; give the "
                           "board as it is after that action");
  }
  rules::Board board;
  // Of the extras only the backgrounds are left to pass on, the others having been refused above.
  levels::layOutCells(*cells.value, extras.value->backgrounds, board);
  play(board, goal, moves, out, err);
  return kExitOk;
}

}  // namespace qtool

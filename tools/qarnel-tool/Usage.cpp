/*
 * Prints the help text and turns a bad command line into a message and an exit code. Both error
 * functions return kExitUsage, so a command can report and leave in a single return statement.
 * They differ in how much they print: one adds the whole usage text, the other stops after the
 * message. The number parser rests on the same wholeInt that checks the values of --set.
 */
#include <optional>
#include <ostream>
#include <string>

#include "host/PrintableText.h"
#include "levels/table/TextFields.h"
#include "tools/qarnel-tool/Commands.h"

namespace qtool {

// The stream is the caller's choice: the help command sends this to standard output, while
// usageError sends it wherever its message went.
void printUsage(std::ostream& out) {
  out << "usage:\n"
         "  qarnel-tool play LEVEL [MOVES]\n"
         "      builds level LEVEL (1 to 160), performs its stored start-up action, then the\n"
         "      swipes MOVES (1 up, 2 down, 3 left, 4 right); one JSON line per board\n"
         "  qarnel-tool play --goal G --rows \"TOP|MIDDLE|BOTTOM\" [--extras \"...\"] [MOVES]\n"
         "      the same for a 3x3 board in the level table's notation\n"
         "  qarnel-tool verify\n"
         "      plays every level's stored solution; exit 1 if one does not win exactly on\n"
         "      its last swipe\n"
         "  qarnel-tool solve LEVEL [--max-depth N]\n"
         "  qarnel-tool solve --all [--max-depth N]\n"
         "      shortest winning swipe sequences after the start-up action (default depth 16)\n"
         "  qarnel-tool settings DATA_DIR [--set KEY=VALUE ...]\n"
         "      the saved settings of the game's data folder as one JSON object, every value\n"
         "      as the game reads it (coins in units of 10 coins, as \"HINTSS\" counts them);\n"
         "      --set writes values as the game does; a damaged file is shown, never changed\n"
         "  qarnel-tool generate [--count K] [--seed S]\n"
         "      one time-mode game of K puzzles (default 40), each solved at once: the first\n"
         "      puzzle, then the following ones on the same board; one JSON line per puzzle\n"
         "  qarnel-tool generate --first [--count K] [--seed S]\n"
         "      K first puzzles of a game (default 1)\n"
         "  qarnel-tool generate --step N [--count K] [--seed S]\n"
         "      K puzzles following puzzle N (shown as N + 1), each on a fresh board: the\n"
         "      centre Block of a new game, no channel (default 1); the seed defaults to 1\n";
}

// Messages echo arguments: their control characters and broken UTF-8 are printed as escapes.
int usageError(std::ostream& err, std::string_view message) {
  // The line break is added outside printableText, since a control character within the message
  // would be printed as an escape.
  err << "qarnel-tool: " << host::printableText(message) << "\n";
  printUsage(err);
  return kExitUsage;
}

// Suits a command that is well formed but names something unacceptable, such as a missing data
// folder or a setting out of range, where the usage text would bury the reason.
int notationError(std::ostream& err, std::string_view message) {
  err << "qarnel-tool: " << host::printableText(message) << "\n";
  return kExitUsage;
}

// On failure value keeps what it held, so a caller can pass a variable that already has its
// default and must look at the result to notice bad input.
bool parseInt(std::string_view text, int& value) {
  const std::optional<int> parsed = levels::wholeInt(text);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

}  // namespace qtool

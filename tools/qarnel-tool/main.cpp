// qarnel-tool: plays, checks and solves boards with the game's own rules, makes time-mode
// puzzles with the game's own generator, and reads and edits a player's saved settings as the
// game does.

#include <iostream>
#include <string_view>
#include <vector>

#include "tools/qarnel-tool/Commands.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) return qtool::usageError(std::cerr, "no command given");
  const std::string_view command = args.front();
  const qtool::Args rest(args.data() + 1, args.size() - 1);
  if (command == "play") return qtool::runPlay(rest, std::cout, std::cerr);
  if (command == "verify") return qtool::runVerify(rest, std::cout, std::cerr);
  if (command == "solve") return qtool::runSolve(rest, std::cout, std::cerr);
  if (command == "settings") return qtool::runSettings(rest, std::cout, std::cerr);
  if (command == "generate") return qtool::runGenerate(rest, std::cout, std::cerr);
  if (command == "help" || command == "--help" || command == "-h") {
    qtool::printUsage(std::cout);
    return qtool::kExitOk;
  }
  return qtool::usageError(std::cerr, "unknown command \"" + std::string(command) + "\"");
}

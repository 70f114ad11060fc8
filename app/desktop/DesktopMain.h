#pragma once
// The qarnel command apart from main(): options, the window, the run loop, the exit code.

#include <iosfwd>
#include <span>
#include <string>

namespace qarnel::desktop {

// How the run ends once the game has closed down (its settings saved, its files written).
enum class Teardown {
  Full,   // every SDL object destroyed and SDL shut down: tests run the command in-process
  Leave,  // the window, the renderer and SDL are left for the process's exit to clear away
};

// `args` are the arguments after the program name. Returns the process exit code: 0, 1 when
// the game could not start or the screenshot failed, 2 for bad options.
int runQarnel(std::span<const std::string> args, std::ostream& out, std::ostream& err,
              Teardown teardown = Teardown::Full);

}  // namespace qarnel::desktop

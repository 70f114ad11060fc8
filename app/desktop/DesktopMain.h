#pragma once
// The qarnel command apart from main(): options, the window, the run loop, the exit code.

#include <iosfwd>
#include <span>
#include <string>

namespace qarnel::desktop {

// `args` are the arguments after the program name. Returns the process exit code: 0, 1 when
// the game could not start or the screenshot failed, 2 for bad options.
int runQarnel(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace qarnel::desktop

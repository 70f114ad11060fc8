#pragma once
// What the qarnel command starts once the window is open. This is the seam for the game's own
// start-up: it replaces makeApplication() with its application delegate and lists its options
// (--board, --level N, --hint 1|2|3) in startUpOptions(); main() needs no change.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/CommandLine.h"
#include "engine/Director.h"

namespace qarnel::desktop {

// Options the started application adds to the command line; parsed values are kept by their
// apply call-backs, so they must be read only after parsing. Each call forgets what an
// earlier command line asked for.
std::vector<ExtraOption> startUpOptions();

// The settings file the started application uses: in --data-dir when given, else the
// default place; empty for the demo, which keeps nothing.
std::filesystem::path settingsFile(const DesktopOptions& options);

// The pictures the started application loads first, for the backend to decode while its
// window is made: the loading step's, its logo in the language the player will see (the
// one asked for, else the locale's); none for the demo.
std::vector<std::string> earlyImages(const DesktopOptions& options);

// The application the director runs: the game on a level, the sample board or the demo.
std::unique_ptr<qe::Application> makeApplication(const DesktopOptions& options);

}  // namespace qarnel::desktop

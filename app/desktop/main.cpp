// The qarnel command: the game in a desktop window (see `qarnel --help`).

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/desktop/DesktopMain.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
#if defined(__SANITIZE_ADDRESS__)
  // Everything is freed, so the leak checker sees only what our code forgot.
  return qarnel::desktop::runQarnel(args, std::cout, std::cerr);
#else
  // The game has saved its settings and closed its files by now: the rest of the tear-down
  // (SDL, the GL driver, static objects) is left to the operating system.
  const int code =
      qarnel::desktop::runQarnel(args, std::cout, std::cerr, qarnel::desktop::Teardown::Leave);
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);  // and every C stream
  std::_Exit(code);
#endif
}

// The qarnel command: the game in a desktop window (see `qarnel --help`).

#include <iostream>
#include <string>
#include <vector>

#include "app/desktop/DesktopMain.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return qarnel::desktop::runQarnel(args, std::cout, std::cerr);
}

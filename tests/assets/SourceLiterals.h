#pragma once
// Finds the string literals of C++ source files (comments and character literals skipped).

#include <filesystem>
#include <string>
#include <vector>

namespace qarnel::assetcheck {

struct Literal {
  std::string text;  // escapes kept as written
  std::filesystem::path file;
  int line = 0;
};

std::vector<Literal> stringLiterals(const std::string& source, const std::filesystem::path& file);

// Every literal of the .h, .cpp and .inc files under the given folders of root.
std::vector<Literal> literalsUnder(const std::filesystem::path& root,
                                   const std::vector<std::string>& folders);

}  // namespace qarnel::assetcheck

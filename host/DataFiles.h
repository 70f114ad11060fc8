#pragma once
// Writing the host's files in the data folder. Both refuse to follow a symbolic link planted
// at the file's name, and a failure is reported by the result, never thrown.

#include <filesystem>
#include <string_view>

namespace host {

// Appends `line` and a newline in one write, so concurrent appenders never interleave a
// record. Creates the folder and the file (mode 0600) when missing.
bool appendLine(const std::filesystem::path& file, std::string_view line);

// Replaces the file's contents: written to a temporary file beside it, then renamed over it,
// so a reader (or the next start after a crash) sees the old text or the new one, never half
// of it.
bool replaceFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace host

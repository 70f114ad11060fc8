#pragma once
// The list of asset names (tools/assets/names.txt): single files and numbered series.

#include <filesystem>
#include <string>
#include <vector>

namespace qarnel::assetcheck {

struct AssetEntry {
  std::string pattern;  // a file name, or a format with one %d / %02d
  int first = -1;       // -1: a single file
  int last = -1;
  std::string kind;     // image, sound, music, font
  std::string meaning;
  int line = 0;
};

// Reads the list; throws std::runtime_error naming the line of a malformed entry.
std::vector<AssetEntry> readAssetList(const std::filesystem::path& file);

// The file names an entry stands for, in order.
std::vector<std::string> expand(const AssetEntry& e);

// True when the text holds a printf conversion (%d, %02d, %s, ...).
bool isFormat(const std::string& text);

}  // namespace qarnel::assetcheck

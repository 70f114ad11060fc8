/*
 * Reads a whitespace-separated asset list and turns its numbered series into file names. The
 * reader fills one entry per line and leaves the bounds at -1 when the range is a lone "-";
 * expansion later takes that -1 as the sign of a single file. The printf check stands apart and
 * works on whatever text it is given.
 */
#include "tests/assets/AssetNames.h"

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace qarnel::assetcheck {

std::vector<AssetEntry> readAssetList(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<AssetEntry> out;
  std::string line;
  int number = 0;
  const std::regex span(R"((\d+)\.\.(\d+))");
  while (std::getline(in, line)) {
    ++number;
    std::istringstream words(line);
    AssetEntry e;
    std::string range;
    // Blank and # lines are skipped after being counted, so error messages still give the line's
    // place in the file.
    if (!(words >> e.pattern) || e.pattern[0] == '#') continue;
    if (!(words >> range >> e.kind)) {
      throw std::runtime_error("line " + std::to_string(number) + ": expected name, range, kind");
    }
    // The rest of the line is free text; its read is not tested, so an entry without a meaning
    // keeps it empty.
    std::getline(words >> std::ws, e.meaning);
    std::smatch m;
    if (range != "-") {
      if (!std::regex_match(range, m, span)) {
        throw std::runtime_error("line " + std::to_string(number) + ": bad range " + range);
      }
      e.first = std::stoi(m[1]);
      e.last = std::stoi(m[2]);
    }
    e.line = number;
    out.push_back(e);
  }
  return out;
}

std::vector<std::string> expand(const AssetEntry& e) {
  if (e.first < 0) return {e.pattern};
  // The pattern's one conversion is %d or %0Nd: rebuild it around the number.
  const std::regex conv("%(0?[0-9]*)d");
  std::smatch m;
  if (!std::regex_search(e.pattern, m, conv)) return {e.pattern};
  const std::string widthText = m[1];
  std::vector<std::string> names;
  // Both ends are included, and a range such as 3..1 gives no names.
  for (int n = e.first; n <= e.last; ++n) {
    std::string digits = std::to_string(n);
    // For %02d the captured text "02" means width 2: 7 becomes "07", while 123 is already wider
    // and stays whole.
    const std::size_t width = widthText.empty() ? 0 : static_cast<std::size_t>(std::stoi(widthText));
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    names.push_back(m.prefix().str() + digits + m.suffix().str());
  }
  return names;
}

bool isFormat(const std::string& text) {
  static const std::regex conv("%[-+ #0]*[0-9]*(\\.[0-9]+)?(h|hh|l|ll|z)?[diuxXsfgc]");
  return std::regex_search(text, conv);
}

}  // namespace qarnel::assetcheck

/*
 * Breaks text into lines, first at newlines and then, when a width is given, by filling each line
 * with units until the next one no longer fits. Widths come from the caller's measure function, so
 * no font is needed here.
 */
#include "engine/sdl/TextLayout.h"

#include "engine/Utf8.h"

namespace qe::sdl {
namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

enum class UnitKind { Text, Space };
struct Unit {
  std::string_view text;
  UnitKind kind;
};

// Runs of spaces, and runs of other characters that hold together: a Latin word, a single
// Chinese or Japanese character with the punctuation that stays with it.
std::vector<Unit> splitUnits(std::string_view para) {
  std::vector<Unit> units;
  char32_t previous = U' ';
  for (std::size_t i = 0; i < para.size();) {
    const Utf8Char c = decodeUtf8At(para, i);
    const UnitKind kind = isSpace(c.code) ? UnitKind::Space : UnitKind::Text;
    // A run of spaces is one unit, while text splits wherever mayBreakBetween allows it between
    // neighbours.
    const bool joins = !units.empty() && units.back().kind == kind &&
                       (kind == UnitKind::Space || !mayBreakBetween(previous, c.code));
    if (joins) {
      Unit& last = units.back();
      // Units are adjacent slices of para, so lengthening the view takes in exactly the next
      // character. The views stay valid only as long as para's bytes.
      last.text = std::string_view(last.text.data(), last.text.size() + c.length);
    } else {
      units.push_back({para.substr(i, c.length), kind});
    }
    previous = c.code;
    i += c.length;
  }
  return units;
}

void trimTrailingSpaces(std::string& line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
}

void breakParagraph(std::string_view para, int maxWidth, const MeasureLine& measure,
                    std::vector<std::string>& out) {
  std::string line;
  bool afterBreak = false;  // spaces that start a wrapped line are dropped
  auto flush = [&] {
    afterBreak = true;
    trimTrailingSpaces(line);
    out.push_back(std::move(line));
    // A moved-from string has no guaranteed content, so it is emptied before reuse.
    line.clear();
  };
  // A unit too wide for a line of its own goes character by character.
  auto placeByCharacters = [&](std::string_view unit) {
    std::size_t i = 0;
    while (i < unit.size()) {
      const std::size_t len = decodeUtf8At(unit, i).length;
      const std::string_view ch = unit.substr(i, len);
      // The empty check puts at least one character on each line, even one wider than maxWidth;
      // without it, empty lines would be emitted.
      if (!line.empty() && measure(line + std::string(ch)) > maxWidth) flush();
      line += ch;
      i += len;
    }
  };

  for (const Unit& unit : splitUnits(para)) {
    // Spaces that open the paragraph are kept as indentation, since afterBreak is still false.
    if (unit.kind == UnitKind::Space && line.empty() && afterBreak) continue;
    std::string candidate = line + std::string(unit.text);
    // At one pixel per character and width 5, "aa bb cc" fills "aa bb"; the next space overflows
    // and ends the line, leaving "cc" for the following one.
    if (measure(candidate) <= maxWidth) {
      line = std::move(candidate);
      continue;
    }
    if (unit.kind == UnitKind::Space) {
      flush();
      continue;
    }
    if (!line.empty()) flush();
    if (measure(unit.text) <= maxWidth) {
      line = std::string(unit.text);
    } else {
      // The last piece stays in line, so the next unit may follow it.
      placeByCharacters(unit.text);
    }
  }
  trimTrailingSpaces(line);
  // Runs even for an empty paragraph, which keeps blank lines.
  out.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> breakLines(std::string_view utf8, int maxWidth,
                                    const MeasureLine& measure) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    // Empty text gives one empty line, and "a\n" gives "a" and an empty line.
    const std::size_t end = utf8.find('\n', start);
    const std::string_view para =
        utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (maxWidth > 0) {
      breakParagraph(para, maxWidth, measure, lines);
    } else {
      lines.emplace_back(para);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace qe::sdl

#include "engine/sdl/TextLayout.h"

#include "engine/Utf8.h"

namespace qe::sdl {
namespace {

bool isClosingPunctuation(char32_t c) {
  switch (c) {
    case U'、': case U'。': case U'，': case U'．': case U'！': case U'？': case U'：':
    case U'；': case U'）': case U'」': case U'』': case U'】': case U'〉': case U'》':
    case U'ー': case U'…': case U'〜':
      return true;
    default:
      return false;
  }
}

enum class UnitKind { Word, Space, Cjk };
struct Unit {
  std::string_view text;
  UnitKind kind;
};

// Words, runs of spaces and single CJK characters (with their closing punctuation).
std::vector<Unit> splitUnits(std::string_view para) {
  std::vector<Unit> units;
  std::size_t i = 0;
  while (i < para.size()) {
    const Utf8Char c = decodeUtf8At(para, i);
    const std::size_t start = i;
    UnitKind kind;
    if (c.code == U' ' || c.code == U'\t') {
      kind = UnitKind::Space;
      while (i < para.size() && (para[i] == ' ' || para[i] == '\t')) ++i;
    } else if (isCjk(c.code)) {
      kind = UnitKind::Cjk;
      i += c.length;
      if (isClosingPunctuation(c.code) && !units.empty() && units.back().kind != UnitKind::Space) {
        // Glue to the previous unit so that no line starts with it.
        Unit& prev = units.back();
        prev.text = std::string_view(prev.text.data(), prev.text.size() + c.length);
        continue;
      }
      while (i < para.size()) {
        const Utf8Char next = decodeUtf8At(para, i);
        if (!isClosingPunctuation(next.code)) break;
        i += next.length;
      }
    } else {
      kind = UnitKind::Word;
      while (i < para.size()) {
        const Utf8Char next = decodeUtf8At(para, i);
        if (next.code == U' ' || next.code == U'\t' || isCjk(next.code)) break;
        i += next.length;
      }
    }
    units.push_back({para.substr(start, i - start), kind});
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
    line.clear();
  };
  // A unit too wide for a line of its own goes character by character.
  auto placeByCharacters = [&](std::string_view unit) {
    std::size_t i = 0;
    while (i < unit.size()) {
      const std::size_t len = decodeUtf8At(unit, i).length;
      const std::string_view ch = unit.substr(i, len);
      if (!line.empty() && measure(line + std::string(ch)) > maxWidth) flush();
      line += ch;
      i += len;
    }
  };

  for (const Unit& unit : splitUnits(para)) {
    if (unit.kind == UnitKind::Space && line.empty() && afterBreak) continue;
    std::string candidate = line + std::string(unit.text);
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
      placeByCharacters(unit.text);
    }
  }
  trimTrailingSpaces(line);
  out.push_back(std::move(line));
}

}  // namespace

bool isCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

std::vector<std::string> breakLines(std::string_view utf8, int maxWidth,
                                    const MeasureLine& measure) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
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

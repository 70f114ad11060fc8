#include "shell/text/Language.h"
#include "shell/text/LongTexts.h"

#include <array>

namespace texts {

namespace {

struct LevelFact {
  int level;
  std::string_view text;
};

struct FactTable {
  std::array<std::string_view, kLevelCount> byLevel{};
  bool wellFormed = true;  // every row names a level 1..160 and no level twice
};

// Sorts the rows into level order; a misnumbered row stops the build (see the asserts below).
template <std::size_t N>
constexpr FactTable tableOf(const LevelFact (&rows)[N]) {
  FactTable table;
  for (const LevelFact& row : rows) {
    if (row.level < 1 || row.level > kLevelCount) {
      table.wellFormed = false;
      continue;
    }
    std::string_view& slot = table.byLevel[static_cast<std::size_t>(row.level - 1)];
    if (!slot.empty()) table.wellFormed = false;
    slot = row.text;
  }
  return table;
}

// One fact per line as {level, text}; level 160 is the closing message.
constexpr LevelFact kEnglishRows[] = {
#include "shell/text/FactsEnglish.inc"
};
constexpr LevelFact kChineseRows[] = {
#include "shell/text/FactsChinese.inc"
};
constexpr LevelFact kJapaneseRows[] = {
#include "shell/text/FactsJapanese.inc"
};

constexpr std::array<FactTable, kLongTextTableCount> kFactTables{
    {tableOf(kEnglishRows), tableOf(kChineseRows), tableOf(kJapaneseRows)}};
static_assert(kFactTables[kEnglishTable].wellFormed, "FactsEnglish.inc: bad or repeated level");
static_assert(kFactTables[kChineseTable].wellFormed, "FactsChinese.inc: bad or repeated level");
static_assert(kFactTables[kJapaneseTable].wellFormed, "FactsJapanese.inc: bad or repeated level");

}  // namespace

std::string_view factEntry(int entry) {
  if (entry < 1 || entry > kFactEntries) return {};
  const auto table = static_cast<std::size_t>((entry - 1) / kLevelCount);
  const auto level = static_cast<std::size_t>((entry - 1) % kLevelCount);
  return kFactTables[table].byLevel[level];
}

std::string_view fact(int lang, int level) {
  if (level < 1 || level > kLevelCount) return {};
  return factEntry(level + kLevelCount * longTextTable(lang));
}

}  // namespace texts

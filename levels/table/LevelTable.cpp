#include "levels/table/LevelTable.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "levels/table/LevelTableText.h"

namespace levels {
namespace {

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

std::optional<int> wholeInt(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<LevelRecord> parseBuiltInTable() {
  Parsed<std::vector<LevelRecord>> parsed = parseLevelTable(kLevelTableText);
  if (!parsed || parsed.value->size() != static_cast<std::size_t>(kLevelCount)) {
    // The table is compiled in and checked by the tests; a broken one is a build fault.
    std::fprintf(stderr, "level table: %s\n",
                 parsed ? "it does not hold 160 levels" : parsed.error.c_str());
    std::abort();
  }
  return std::move(*parsed.value);
}

const std::vector<LevelRecord>& builtInTable() {
  static const std::vector<LevelRecord> table = parseBuiltInTable();
  return table;
}

}  // namespace

Parsed<LevelRecord> parseLevelLine(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == '|') {
      fields.push_back(trim(line.substr(start, i - start)));
      start = i + 1;
    }
  }
  const std::string where = "level line \"" + std::string(trim(line)) + "\": ";
  if (fields.size() != 7) {
    return Parsed<LevelRecord>::fail(where + "expected 7 fields separated by |, got " +
                                     std::to_string(fields.size()));
  }

  LevelRecord record;
  std::optional<int> level = wholeInt(fields[0]);
  std::optional<int> goal = wholeInt(fields[1]);
  if (!level) return Parsed<LevelRecord>::fail(where + "the level number is not an integer");
  if (!goal) return Parsed<LevelRecord>::fail(where + "the Goal Number is not an integer");
  record.level = *level;
  record.goal = *goal;
  const std::string levelWhere = "level " + std::to_string(record.level) + ", ";

  Parsed<CardGrid> cells = parseRows({fields[2], fields[3], fields[4]});
  if (!cells) return Parsed<LevelRecord>::fail(levelWhere + cells.error);
  record.cells = *cells.value;

  Parsed<ExtrasRecord> extras = parseExtras(fields[5]);
  if (!extras) return Parsed<LevelRecord>::fail(levelWhere + extras.error);
  record.backgrounds = extras.value->backgrounds;
  record.extraCard = extras.value->extraCard;
  record.selector = extras.value->selector;
  record.mode = extras.value->mode;
  if (record.selector) {
    const CellRef s = *record.selector;
    if (!record.cells[static_cast<std::size_t>(s.column)][static_cast<std::size_t>(s.row)]
             .isEmpty()) {
      return Parsed<LevelRecord>::fail(levelWhere + "cell " + cellName(s) +
                                       ": the Selector Card's cell must be empty");
    }
  }

  const std::string_view solution = fields[6];
  if (solution.empty() || solution.size() > static_cast<std::size_t>(kHintRowLength)) {
    return Parsed<LevelRecord>::fail(levelWhere + "the solution must have 1 to " +
                                     std::to_string(kHintRowLength) + " swipes");
  }
  for (char c : solution) {
    if (c < '1' || c > '4') {
      return Parsed<LevelRecord>::fail(levelWhere + "solution \"" + std::string(solution) +
                                       "\" holds '" + std::string(1, c) +
                                       "'; swipes are 1 up, 2 down, 3 left, 4 right");
    }
  }
  record.solution = std::string(solution);
  return Parsed<LevelRecord>{std::move(record), {}};
}

Parsed<std::vector<LevelRecord>> parseLevelTable(std::string_view text) {
  std::vector<LevelRecord> records;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty()) continue;
    Parsed<LevelRecord> record = parseLevelLine(line);
    if (!record) return Parsed<std::vector<LevelRecord>>::fail(record.error);
    const int expected = static_cast<int>(records.size()) + 1;
    if (record.value->level != expected) {
      return Parsed<std::vector<LevelRecord>>::fail(
          "level " + std::to_string(record.value->level) + " stands where level " +
          std::to_string(expected) + " belongs");
    }
    records.push_back(std::move(*record.value));
  }
  return Parsed<std::vector<LevelRecord>>{std::move(records), {}};
}

const LevelRecord* findLevel(int level) {
  if (level < 1 || level > kLevelCount) return nullptr;
  return &builtInTable()[static_cast<std::size_t>(level - 1)];
}

std::span<const LevelRecord> allLevels() { return builtInTable(); }

void fillHintTable(HintTable& table) {
  for (auto& row : table) row.fill(0);
  for (const LevelRecord& record : builtInTable()) {
    auto& row = table[static_cast<std::size_t>(record.level)];
    for (std::size_t i = 0; i < record.solution.size(); ++i) row[i] = record.solution[i] - '0';
  }
}

}  // namespace levels

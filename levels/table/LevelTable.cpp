/*
 * Parses the level text into records and serves them from one shared table. A line is split into
 * fields, its rows and extras go to the notation parsers, and the first error ends the parse with
 * a message that says where it arose. The table is built on first use, and the lookups and the
 * hint table all read from it, relying on the order and limits that the parser enforced.
 */
#include "levels/table/LevelTable.h"

#include <cstdio>
#include <cstdlib>

#include "levels/table/LevelTableText.h"
#include "levels/table/TextFields.h"

namespace levels {
namespace {

std::vector<LevelRecord> parseBuiltInTable() {
  Parsed<std::vector<LevelRecord>> parsed = parseLevelTable(kLevelTableText);
  // parseLevelTable takes a text of any length, so the count is checked here; findLevel indexes
  // the table on the strength of it.
  if (!parsed || parsed.value->size() != static_cast<std::size_t>(kLevelCount)) {
    // The table is compiled in and checked by the tests; a broken one is a build fault.
    std::fprintf(stderr, "level table: %s\n",
                 parsed ? "it does not hold 160 levels" : parsed.error.c_str());
    std::abort();
  }
  return std::move(*parsed.value);
}

const std::vector<LevelRecord>& builtInTable() {
  // A function-level static is initialised once, even when threads race for it, and lives until
  // the program exits. Pointers from findLevel and the span from allLevels therefore stay valid.
  static const std::vector<LevelRecord> table = parseBuiltInTable();
  return table;
}

}  // namespace

Parsed<LevelRecord> parseLevelLine(std::string_view line) {
  std::vector<std::string_view> fields = splitOn(line, '|');
  for (std::string_view& field : fields) field = trimmed(field);
  const std::string where = "level line \"" + std::string(trimmed(line)) + "\": ";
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
  // Once the number is known, messages name the level instead of quoting the whole line.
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
  // The cells and the extras are parsed apart, so this is the first point where the two can be
  // compared.
  if (record.selector) {
    const CellRef s = *record.selector;
    if (!record.cells[static_cast<std::size_t>(s.column)][static_cast<std::size_t>(s.row)]
             .isEmpty()) {
      return Parsed<LevelRecord>::fail(levelWhere + "cell " + cellName(s) +
                                       ": the Selector Card's cell must be empty");
    }
  }

  const std::string_view solution = fields[6];
  // fillHintTable copies the solution into a row of 30 codes with no bound check of its own and
  // depends on this limit. A solution of exactly 30 swipes fills its row and leaves no 0 at the
  // end.
  if (solution.empty() || solution.size() > static_cast<std::size_t>(kHintRowLength)) {
    return Parsed<LevelRecord>::fail(levelWhere + "the solution must have 1 to " +
                                     std::to_string(kHintRowLength) + " swipes");
  }
  for (char c : solution) {
    // A 0 must not get in, because it marks the end of a solution in the hint table.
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
  for (std::string_view raw : splitOn(text, '\n')) {
    const std::string_view line = trimmed(raw);
    if (line.empty()) continue;
    Parsed<LevelRecord> record = parseLevelLine(line);
    if (!record) return Parsed<std::vector<LevelRecord>>::fail(record.error);
    // Gaps, repeats and swapped lines all fail here: after levels 1 and 2, a second level 2 stands
    // where 3 is expected. This is what puts level n at index n - 1.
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
  // Clearing first gives the zeros after each solution and in row 0, whatever the table held
  // before.
  for (auto& row : table) row.fill(0);
  for (const LevelRecord& record : builtInTable()) {
    auto& row = table[static_cast<std::size_t>(record.level)];
    // The characters become numbers: "231" is stored as 2, 3, 1.
    for (std::size_t i = 0; i < record.solution.size(); ++i) row[i] = record.solution[i] - '0';
  }
}

}  // namespace levels

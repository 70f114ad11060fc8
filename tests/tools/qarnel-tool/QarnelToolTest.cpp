// Runs the qarnel-tool executable as a player of the command line would: its output lines and
// its exit codes.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Each output line read as JSON (null for a line that is not); the expected lines likewise, so
// tests compare what the lines say, not their spacing.
std::vector<Json> parsedLines(const std::vector<std::string>& lines) {
  std::vector<Json> out;
  // With exceptions turned off, a malformed line becomes a discarded value that keeps its place,
  // so the indices of the lines after it still match.
  for (const std::string& line : lines) out.push_back(Json::parse(line, nullptr, false));
  for (const Json& j : out) EXPECT_FALSE(j.is_discarded());
  return out;
}

struct ToolRun {
  // A normal exit gives 0 to 255, so -1 cannot be mistaken for a real exit code.
  int exitCode = -1;
  std::vector<std::string> lines;  // standard output
  std::string err;                 // standard error
};

// Inside single quotes a POSIX shell takes every character as it is except the quote itself. So
// each quote closes the string, adds an escaped one and opens it again: it's becomes 'it'\''s'.
// Rows such as "5 . 3|. . .|. . ." thus reach the tool as one argument, without the bars becoming
// pipes.
std::string shellQuoted(const std::string& arg) {
  std::string out = "'";
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The tool runs as a real child process through the shell, with both output streams sent to
// temporary files that are read once it has ended. The process id in their names keeps test
// programs running side by side apart. Within one program the runs reuse the same two names, so
// they must follow one another and not overlap in threads.
ToolRun runTool(std::initializer_list<std::string> args) {
  const auto dir = std::filesystem::temp_directory_path();
  const std::string tag = std::to_string(::getpid());
  const auto outPath = dir / std::string("qarnel_tool_out_").append(tag);
  const auto errPath = dir / std::string("qarnel_tool_err_").append(tag);
  std::string command = shellQuoted(QARNEL_TOOL_PATH);
  // Appends only: "literal" + std::string trips a false -Wrestrict in GCC 12 at -O3.
  for (const std::string& a : args) command.append(1, ' ').append(shellQuoted(a));
  command.append(" >").append(shellQuoted(outPath.string()));
  command.append(" 2>").append(shellQuoted(errPath.string()));
  const int status = std::system(command.c_str());
  ToolRun run;
  // The status has the form that wait() gives, with the exit code packed inside it. A shell ended
  // by a signal has no exit code, and that case stays -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream out(slurp(outPath));
  // getline drops the newline and adds no empty entry after the last one, so lines.size() is the
  // number of lines printed.
  for (std::string line; std::getline(out, line);) run.lines.push_back(line);
  run.err = slurp(errPath);
  std::filesystem::remove(outPath);
  std::filesystem::remove(errPath);
  return run;
}

TEST(QarnelToolPlay, LevelThreeLineByLine) {
  // The start position is printed first as swipe 0, so two swipes give three lines. Swipe 1 sends
  // the 2 up beside the 3, and swipe 3 sends it left onto the 3, where 3 x 2 = 6 wins.
  const ToolRun run = runTool({"play", "3", "13"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> expected = {
      R"J({"swipe": 0, "moved": false, "won": false, "step": 0, "rows": ["3 . .", ". 2 .", ". . ."], "extras": "", "ops": "1234"})J",
      R"J({"swipe": 1, "moved": true, "won": false, "step": 1, "rows": ["3 2 .", ". . .", ". . ."], "extras": "", "ops": "1234"})J",
      R"J({"swipe": 3, "moved": true, "won": true, "step": 2, "rows": ["6 . .", ". . .", ". . ."], "extras": "", "ops": "1234"})J",
  };
  EXPECT_EQ(parsedLines(run.lines), parsedLines(expected));
}

TEST(QarnelToolPlay, ExchangedOperatorsAndTurningChannels) {
  // Level 126: left and right exchange operators, two Rotation Channels turn after each move.
  const ToolRun run = runTool({"play", "126", "1441"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // With ops 1243 it is swipe 4 that multiplies, 5 x 2 = 10, where under 1234 it is swipe 3. Cards
  // travel one cell per swipe, so the lower 5 goes up, right and right again before the last swipe
  // up adds it to the 10 and makes 15. Both channels change between RV and RH on each move, so
  // after four moves they stand as they began.
  const std::vector<std::string> expected = {
      R"J({"swipe": 0, "moved": false, "won": false, "step": 0, "rows": [". . 2", ". 5 .", "5 . ."], "extras": "RV(b1) RV(b3)", "ops": "1243"})J",
      R"J({"swipe": 1, "moved": true, "won": false, "step": 1, "rows": [". 5 2", "5 . .", ". . ."], "extras": "RH(b1) RH(b3)", "ops": "1243"})J",
      R"J({"swipe": 4, "moved": true, "won": false, "step": 2, "rows": [". . 10", ". 5 .", ". . ."], "extras": "RV(b1) RV(b3)", "ops": "1243"})J",
      R"J({"swipe": 4, "moved": true, "won": false, "step": 3, "rows": [". . 10", ". . 5", ". . ."], "extras": "RH(b1) RH(b3)", "ops": "1243"})J",
      R"J({"swipe": 1, "moved": true, "won": true, "step": 4, "rows": [". . 15", ". . .", ". . ."], "extras": "RV(b1) RV(b3)", "ops": "1243"})J",
  };
  EXPECT_EQ(parsedLines(run.lines), parsedLines(expected));
}

TEST(QarnelToolPlay, CountdownsFractionsAndSwipesThatMoveNothing) {
  // Level 83 passes through 1/3; its Countdown Card shows its count only. A right swipe on the
  // start position of level 2 moves nothing and counts no step.
  const ToolRun l83 = runTool({"play", "83", "24244"});
  // The start and five swipes make six lines. The check has to be fatal, because the lines are
  // indexed up to 5 below.
  ASSERT_EQ(l83.lines.size(), 6u) << l83.err;
  const std::vector<Json> b83 = parsedLines(l83.lines);
  EXPECT_EQ(b83[0]["rows"], Json::parse(R"J([". 6 .", "8 . .", ". 2#2 ."])J"));
  EXPECT_EQ(b83[4]["rows"], Json::parse(R"J([". . .", ". . .", ". 8 1/3"])J"));
  EXPECT_EQ(b83[5]["won"], true);
  EXPECT_EQ(b83[5]["step"], 5);

  const ToolRun l2 = runTool({"play", "2", "42"});
  ASSERT_EQ(l2.lines.size(), 3u);
  const std::vector<Json> b2 = parsedLines(l2.lines);
  // A swipe that moves nothing still gets a line of its own, with step left at 0, so the winning
  // swipe after it is step 1 and not 2.
  EXPECT_EQ(b2[1]["swipe"], 4);
  EXPECT_EQ(b2[1]["moved"], false);
  EXPECT_EQ(b2[1]["won"], false);
  EXPECT_EQ(b2[1]["step"], 0);
  EXPECT_EQ(b2[2]["won"], true);
  EXPECT_EQ(b2[2]["step"], 1);
}

TEST(QarnelToolPlay, SwipesAfterTheWinAreNotPlayed) {
  const ToolRun run = runTool({"play", "1", "1111"});
  EXPECT_EQ(run.exitCode, 0);
  // The first swipe wins, so the start and that swipe make two lines. The three left over are
  // mentioned on standard error and do not change the exit code.
  EXPECT_EQ(run.lines.size(), 2u);
  EXPECT_NE(run.err.find("not played"), std::string::npos);
}

TEST(QarnelToolPlay, BoardGivenByHand) {
  const ToolRun run = runTool(
      {"play", "--goal", "15", "--rows", "5 . 3|. . .|. . .", "--extras", "A1(c3) RV(b2)", "33"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The extras come back in the tool's own order, not the one given: A1(c3) RV(b2) is printed as
  // RV(b2) A1(c3). The first swipe brings the 3 next to the 5, and the second multiplies them, 5 x
  // 3 = 15.
  const std::vector<std::string> expected = {
      R"J({"swipe": 0, "moved": false, "won": false, "step": 0, "rows": ["5 . 3", ". . .", ". . ."], "extras": "RV(b2) A1(c3)", "ops": "1234"})J",
      R"J({"swipe": 3, "moved": true, "won": false, "step": 1, "rows": ["5 3 .", ". . .", ". . ."], "extras": "RH(b2) A1(c3)", "ops": "1234"})J",
      R"J({"swipe": 3, "moved": true, "won": true, "step": 2, "rows": ["15 . .", ". . .", ". . ."], "extras": "RV(b2) A1(c3)", "ops": "1234"})J",
  };
  EXPECT_EQ(parsedLines(run.lines), parsedLines(expected));

  // The goal's value starts with a dash and must still be read as a value, not as an option. The
  // right swipe moves 1/2 one cell, up against -3/2 at the edge, and does not combine them yet.
  const ToolRun fractions = runTool({"play", "--goal", "-1", "--rows", "1/2 . -3/2|. . .|. . .", "4"});
  ASSERT_EQ(fractions.lines.size(), 2u) << fractions.err;
  EXPECT_EQ(parsedLines(fractions.lines)[1]["rows"][0], ". 1/2 -3/2");
}

TEST(QarnelToolExitCodes, BadNotationAndBadUsage) {
  struct Case {
    // The list does not own its strings. They last as long as `cases` because that array is
    // initialised in place with braces; a Case copied to somewhere that outlives it would be left
    // with a dangling list.
    std::initializer_list<std::string> args;
    int exitCode;
    const char* errPart;
  };
  // Several rows sit on a boundary: levels 0 and 161 lie just outside 1 to 160, and
  // 18446744073709551616 is 2^64, one more than the largest seed. --step N makes puzzle N + 1, so
  // 2147483647 would overflow a 32-bit int and 2147483646 is the last value allowed.
  const Case cases[] = {
      {{"play", "--goal", "5", "--rows", ". . .|. 7q .|. . ."}, 2, "cell b2: unknown suffix \"q\""},
      {{"play", "--goal", "5", "--rows", ". . .|. . .|. . 2/4"}, 2, "cell c3: fraction"},
      {{"play", "--goal", "5", "--rows", ". . .|. . ."}, 2, "expected 3 rows"},
      {{"play", "--goal", "5", "--rows", ". . .|. . .|. . .", "--extras", "V(d4)"}, 2,
       "no cell \"d4\""},
      {{"play", "--goal", "5", "--rows", ". . .|. . .|. . .", "--extras", "OX"}, 2,
       "wait for a start-up action"},
      {{"play", "--rows", ". . .|. . .|. . ."}, 2, "needs --goal and --rows"},
      {{"play", "--goal", "x", "--rows", ". . .|. . .|. . ."}, 2, "goal \"x\""},
      {{"play", "\x1b]0;x\x07"}, 2, "level \"\\u001B]0;x\\u0007\" is not"},  // echoed escaped
      {{"play", "0", "1"}, 2, "no level 0"},
      {{"play", "161"}, 2, "no level 161"},
      {{"play", "3", "15"}, 2, "'5' is no swipe"},
      {{"play"}, 2, "play needs LEVEL"},
      {{"play", "3", "1", "1"}, 2, "play needs LEVEL"},
      {{"play", "--colour", "3"}, 2, "unknown option --colour"},
      {{"solve"}, 2, "solve needs LEVEL or --all"},
      {{"solve", "3", "--all"}, 2, "solve needs LEVEL or --all"},
      {{"solve", "--all", "--max-depth", "0"}, 2, "--max-depth"},
      {{"verify", "extra"}, 2, "verify takes no arguments"},
      {{"generate", "--first", "--step", "3"}, 2, "--first or --step N, not both"},
      {{"generate", "--step", "-1"}, 2, "--step \"-1\": the puzzle counter N"},
      {{"generate", "--step", "2147483647"}, 2, "from 0 to 2147483646"},
      {{"generate", "--step"}, 2, "--step needs a value"},
      {{"generate", "--count", "0"}, 2, "the count is a whole number, 1 or more"},
      {{"generate", "--count", "3x"}, 2, "--count \"3x\""},
      {{"generate", "--seed", "-5"}, 2, "the seed is a whole number from 0 to 2^64 - 1"},
      {{"generate", "--seed", "18446744073709551616"}, 2, "--seed \"18446744073709551616\""},
      {{"generate", "--seed", "1", "--seed", "2"}, 2, "--seed given twice"},
      {{"generate", "7"}, 2, "generate: unexpected argument \"7\""},
      {{"juggle"}, 2, "unknown command \"juggle\""},
      {{}, 2, "no command given"},
  };
  for (const Case& c : cases) {
    const ToolRun run = runTool(c.args);
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    EXPECT_EQ(run.exitCode, c.exitCode) << shown;
    EXPECT_NE(run.err.find(c.errPart), std::string::npos) << shown << "-> " << run.err;
    // Arguments are checked in full before anything is printed: "play 3 15" starts with a playable
    // swipe, yet its bad 5 must keep even the start position off standard output.
    EXPECT_TRUE(run.lines.empty()) << shown;
  }
}

// The fields of one generate line.
struct GeneratedLine {
  int puzzle = 0;
  int goal = 0;
  std::vector<int> numbers;
  int solutions = 0;
  int attempts = 0;
  std::vector<std::string> rows;
  std::string extras;
  std::string ops;
};

// Returns false for a line that does not have the expected shape. `out` may then be filled in
// part, so callers assert on the result before they use it.
bool parseGenerated(const std::string& line, GeneratedLine& out) {
  const Json j = Json::parse(line, nullptr, false);
  const char* const fields[] = {"puzzle", "goal", "numbers", "solutions", "attempts",
                                "rows", "extras", "ops"};
  // Object keys are unique, so the right number of entries, together with the names looked up
  // below, leaves no room for an unknown field.
  if (!j.is_object() || j.size() != std::size(fields)) return false;
  for (const char* f : fields) {
    // j is const, and indexing a const object with a missing key is undefined, so each name has to
    // be confirmed before the reads below.
    if (!j.contains(f)) return false;
  }
  try {
    out.puzzle = j["puzzle"].get<int>();
    out.goal = j["goal"].get<int>();
    out.numbers = j["numbers"].get<std::vector<int>>();
    out.solutions = j["solutions"].get<int>();
    out.attempts = j["attempts"].get<int>();
    out.rows = j["rows"].get<std::vector<std::string>>();
    out.extras = j["extras"].get<std::string>();
    out.ops = j["ops"].get<std::string>();
  } catch (const Json::exception&) {
    return false;
  }
  return out.rows.size() == 3 && out.ops.size() == 4;
}

// The cells of three rows, [row from the top][column].
std::array<std::array<std::string, 3>, 3> cellsOf(const std::vector<std::string>& rows) {
  std::array<std::array<std::string, 3>, 3> cells;
  // A missing row, or one with too few words, leaves its cells as empty strings, which match no
  // card text.
  for (std::size_t row = 0; row < 3 && row < rows.size(); ++row) {
    std::istringstream words(rows[row]);
    for (std::size_t column = 0; column < 3; ++column) words >> cells[row][column];
  }
  return cells;
}

TEST(QarnelToolGenerate, OneGameFromASeedIsRepeatableAndClimbsTheLadder) {
  // Thirty-two puzzles take one game past each change of the ladder checked below, at 6, 11, 16
  // and 26.
  const ToolRun game = runTool({"generate", "--count", "32", "--seed", "3"});
  EXPECT_EQ(game.exitCode, 0) << game.err;
  ASSERT_EQ(game.lines.size(), 32u);
  EXPECT_EQ(runTool({"generate", "--count", "32", "--seed", "3"}).lines, game.lines);
  EXPECT_NE(runTool({"generate", "--count", "32", "--seed", "4"}).lines, game.lines);

  for (std::size_t i = 0; i < game.lines.size(); ++i) {
    GeneratedLine g;
    ASSERT_TRUE(parseGenerated(game.lines[i], g)) << game.lines[i];
    const int shown = static_cast<int>(i) + 1;
    EXPECT_EQ(g.puzzle, shown);
    EXPECT_EQ(g.numbers.size(), shown >= 16 ? 4u : 3u) << game.lines[i];
    EXPECT_GE(g.attempts, 1);
    const auto cells = cellsOf(g.rows);
    // Comparing two truth values pins both directions: B stands in the centre for puzzles 1 to 5
    // and must be gone from 6 on.
    EXPECT_EQ(cells[1][1] == "B", shown <= 5) << game.lines[i];
    int functionCards = 0, functionCorners = 0;
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        if (cells[row][column] != "+1" && cells[row][column] != "-1") continue;
        ++functionCards;
        // A cell is a corner when neither its row nor its column is the middle one: (0, 2) counts,
        // (1, 2) does not.
        functionCorners += row != 1 && column != 1 ? 1 : 0;
      }
    }
    EXPECT_EQ(functionCards, shown >= 11 && shown <= 15 ? 1 : 0) << game.lines[i];
    EXPECT_EQ(functionCorners, functionCards) << game.lines[i];
    // The channel laid at puzzle 6 stays on the board; no swipe turned it.
    EXPECT_EQ(g.extras, shown <= 5 ? "" : shown <= 25 ? "RV(b2)" : "RV(b2) OX") << game.lines[i];
    EXPECT_EQ(g.ops, "1234");
  }
}

TEST(QarnelToolGenerate, FirstAndStepPuzzlesAreFreshBoardsThatPlayAccepts) {
  const ToolRun first = runTool({"generate", "--first", "--count", "3", "--seed", "9"});
  EXPECT_EQ(first.exitCode, 0) << first.err;
  ASSERT_EQ(first.lines.size(), 3u);
  const ToolRun step = runTool({"generate", "--step", "12", "--count", "3", "--seed", "9"});
  EXPECT_EQ(step.exitCode, 0) << step.err;
  ASSERT_EQ(step.lines.size(), 3u);
  std::vector<std::string> all = first.lines;
  all.insert(all.end(), step.lines.begin(), step.lines.end());
  for (std::size_t i = 0; i < all.size(); ++i) {
    GeneratedLine g;
    ASSERT_TRUE(parseGenerated(all[i], g)) << all[i];
    // The first three lines come from --first and are puzzle 1; --step 12 makes the puzzle after
    // the twelfth, 13.
    EXPECT_EQ(g.puzzle, i < 3 ? 1 : 13);
    EXPECT_EQ(g.extras, "") << "a fresh board has no channel";
    // play reads the board back as generate wrote it.
    const ToolRun played = runTool({"play", "--goal", std::to_string(g.goal), "--rows",
                                    g.rows[0] + "|" + g.rows[1] + "|" + g.rows[2]});
    EXPECT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.lines.size(), 1u);
    EXPECT_EQ(Json::parse(played.lines[0])["rows"], Json(g.rows)) << played.lines[0];
  }
  EXPECT_EQ(runTool({"generate", "--first", "--seed", "9"}).lines.front(), first.lines.front())
      << "the count defaults to 1 and the same seed makes the same puzzle";
}

TEST(QarnelToolVerifyAndSolve, TheStoredTableIsSoundAndItsParsOptimal) {
  const ToolRun verify = runTool({"verify"});
  EXPECT_EQ(verify.exitCode, 0);
  ASSERT_FALSE(verify.lines.empty());
  EXPECT_EQ(verify.lines.back(), "160 of 160 stored solutions win exactly on their last swipe");

  const ToolRun one = runTool({"solve", "12"});
  EXPECT_EQ(one.exitCode, 0);
  ASSERT_EQ(one.lines.size(), 1u);
  EXPECT_EQ(one.lines[0],
            "level 12: optimum 5, 2 optimal sequences (first 23131), stored par 5 is optimal "
            "(23131)");

  const ToolRun shallow = runTool({"solve", "70", "--max-depth", "4"});
  // 1 means that the search ran and found no win, while wrong usage gives 2.
  EXPECT_EQ(shallow.exitCode, 1);
  ASSERT_EQ(shallow.lines.size(), 1u);
  EXPECT_NE(shallow.lines[0].find("no win within 4 swipes"), std::string::npos);

  const ToolRun all = runTool({"solve", "--all"});
  EXPECT_EQ(all.exitCode, 0);
  ASSERT_EQ(all.lines.size(), 161u);
  EXPECT_TRUE(all.lines.back().starts_with(
      "160 of 160 levels solved, stored par optimal for 160; "));
}

}  // namespace

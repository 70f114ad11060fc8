// runQarnel's answers that need no window: help, version and refusals with exit code 2.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/DesktopMain.h"
#include "app/desktop/HostFlags.h"
#include "app/desktop/StartUp.h"
#include "app/AppDelegate.h"

namespace qarnel::desktop {
namespace {

// What one command line asked for must not leak into the next one parsed in this process.
TEST(QarnelCommand, EachCommandLineStartsFromNothingAsked) {
  // Parses one command line, builds its application and tells by the type whether it is the game
  // itself; the pointer is only compared with null.
  auto startsGame = [](const std::vector<std::string>& args) {
    // These callbacks see only the value text, and makeApplication sees only parsed.options, so a
    // choice such as --demo is kept somewhere outside both. That is the state that could carry
    // over from one call to the next.
    const std::vector<ExtraOption> extras = startUpOptions();
    const ParsedCommandLine parsed = parseCommandLine(args, extras);
    EXPECT_EQ(parsed.command, Command::Run);
    return dynamic_cast<AppDelegate*>(makeApplication(parsed.options).get()) != nullptr;
  };
  // --demo has to come first: it picks another application, so if it stuck, one of the next two
  // lines would fail.
  EXPECT_FALSE(startsGame({"--demo"}));
  EXPECT_TRUE(startsGame({"--time-mode"}));
  EXPECT_TRUE(startsGame({}));
}

TEST(QarnelCommand, BadOptionsExitWithCode2AndSayWhy) {
  std::ostringstream out, err;
  const std::vector<std::string> args = {"--frame", "big"};
  // The exit code is returned and both streams are passed in, so the command can be tested inside
  // this process.
  EXPECT_EQ(runQarnel(args, out, err), 2);
  EXPECT_NE(err.str().find("--frame"), std::string::npos);
  // The refusal also points the player to --help.
  EXPECT_NE(err.str().find("--help"), std::string::npos);
  EXPECT_TRUE(out.str().empty());
}

// The game's and the host's own options refuse bad values as the built-in ones do: one line
// naming the option once, the value in single quotes, exit code 2.
struct Refusal {
  std::vector<std::string> args;
  const char* line;  // what the command prints first
};

// Carries no state; each Refusal runs as its own test.
class QarnelCommandRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(QarnelCommandRefuses, WithOneClearLine) {
  std::ostringstream out, err;
  EXPECT_EQ(runQarnel(GetParam().args, out, err), 2);
  const std::string text = err.str();
  // Compares only the first line, so advice printed after it is left out. With no line break at
  // all, find gives npos and the whole text is compared.
  EXPECT_EQ(text.substr(0, text.find('\n')), GetParam().line);
  EXPECT_TRUE(out.str().empty());
}

// None of these leaves a level asked for behind.
const char kOneStart[] =
    "qarnel: --board, --demo, --level N, --time-mode, --shop and --store each choose the start: "
    "give one";

// The pairs of start options come in both orders, as the refusal must not depend on which was
// typed first. --hint 9 is refused for its value although --level is there. 2023-02-29 has the
// right form but is no real day, since 2023 is not a leap year. The raw strings hold the escapes
// as they are printed, with one backslash each. "\xc2\x9b" is split from "2J" because 2 would be
// read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, QarnelCommandRefuses,
    ::testing::Values(
        Refusal{{"--level", "0"}, "qarnel: --level wants a level from 1 to 160, not '0'"},
        Refusal{{"--level", "12a"}, "qarnel: --level wants a level from 1 to 160, not '12a'"},
        Refusal{{"--hint", "3"}, "qarnel: --hint only goes with --level N"},
        Refusal{{"--hint", "9", "--level", "5"}, "qarnel: --hint wants 1, 2 or 3, not '9'"},
        Refusal{{"--board", "--level", "5"}, kOneStart},
        Refusal{{"--level", "5", "--demo"}, kOneStart},
        Refusal{{"--shop", "--store"}, kOneStart},
        Refusal{{"--time-mode", "--level", "5"}, kOneStart},
        Refusal{{"--assets", "/no/such/qarnel-assets"},
                "qarnel: --assets wants a folder that exists, not '/no/such/qarnel-assets'"},
        Refusal{{"--assets", "/no/such/\x1b]0;pwned\x07"},
                R"(qarnel: --assets wants a folder that exists, not '/no/such/\u001B]0;pwned\u0007')"},
        Refusal{{"--banner-delay", "\xc2\x9b" "2J"},
                R"(qarnel: --banner-delay wants a number of seconds from 0 to 86400, not '\u009B2J')"},
        Refusal{{"--today", "2023-02-29"},
                "qarnel: --today wants a date of the calendar as YYYY-MM-DD, not '2023-02-29'"},
        Refusal{{"--uptime", "-5"},
                "qarnel: --uptime wants a whole number of seconds from 0 to 2147483647, not '-5'"},
        Refusal{{"--video-seconds", "forever"},
                "qarnel: --video-seconds wants a whole number of seconds from 0 to 600, not 'forever'"}),
    [](const auto& tc) { return "Case" + std::to_string(tc.index); });

// --help fits 80 columns and says exactly what the sample board shows.
TEST(QarnelCommand, HelpFitsTheTerminalAndNamesWhatTheSampleBoardShows) {
  std::ostringstream out, err;
  const std::vector<std::string> help = {"--help"};
  // Everything below reads this output, so a failed run ends the test here.
  ASSERT_EQ(runQarnel(help, out, err), 0);
  std::istringstream lines(out.str());
  std::string flat;
  for (std::string line; std::getline(lines, line);) {
    // size() counts bytes, which equal columns only while the help is plain ASCII.
    EXPECT_LE(line.size(), 80u) << line;
    // The space stands in for the line break, so the last word of one line and the first of the
    // next stay apart.
    flat += line + " ";
  }
  std::string words;  // the help with its line breaks and indents taken out
  for (char c : flat) {
    // Keeps a space only after a character that is not one, so each run shrinks to a single space
    // and leading ones vanish: "a", a line break and "   b" end up as "a b".
    if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
  }
  // Searching the flattened text lets the help wrap at other places without breaking this check;
  // the words and their order still have to match.
  EXPECT_NE(words.find("--board open a sample board (goal 13) with one of each: Block, Locked, "
                       "+1, -1, Deletion, Color, Tinter and Countdown Card, Color Area, One-Side "
                       "and Rotation Channel"),
            std::string::npos)
      << words;
}

TEST(QarnelCommand, HelpAndVersionPrintAndExit0) {
  std::ostringstream out, err;
  const std::vector<std::string> help = {"--help"};
  EXPECT_EQ(runQarnel(help, out, err), 0);
  EXPECT_NE(out.str().find("--screenshot FILE"), std::string::npos);
  // A fresh stream, because the help is already in out and the version text is checked from its
  // very first character.
  std::ostringstream vout;
  const std::vector<std::string> version = {"--version"};
  EXPECT_EQ(runQarnel(version, vout, err), 0);
  // rfind from position 0 can match only at the start, so this means "begins with".
  EXPECT_EQ(vout.str().rfind("qarnel ", 0), 0u);
  // err was shared by both runs, so this covers help and version together.
  EXPECT_TRUE(err.str().empty());
}

TEST(QarnelCommand, TheHostsFlagsAreOptionsOfTheCommand) {
  std::ostringstream out, err;
  const std::vector<std::string> help = {"--help"};
  EXPECT_EQ(runQarnel(help, out, err), 0);
  EXPECT_NE(out.str().find("--no-ads"), std::string::npos);
  EXPECT_NE(out.str().find("--video-seconds"), std::string::npos);
  const std::vector<std::string> bad = {"--video-seconds", "forever"};
  // out still holds the help from the run above, so only err is examined for the refusal.
  EXPECT_EQ(runQarnel(bad, out, err), 2);
  EXPECT_NE(err.str().find("--video-seconds"), std::string::npos);
}

TEST(QarnelCommand, TheLanguageAndDataFolderReachTheHost) {
  struct Case {
    std::optional<std::string> lang;
    int answer;  // what the host's "checklang" answers; 0 = read the locale
  };
  for (const Case& c : {Case{std::nullopt, 0}, Case{"en", 1}, Case{"zh", 2}, Case{"ja", 3},
                        Case{"zh-tw", 4}}) {
    // New options on both sides for each case, so an answer left from the previous language cannot
    // pass for this one.
    DesktopOptions options;
    options.language = c.lang;
    options.dataDir = "/tmp/player";
    host::DesktopHostOptions hostOptions;
    applyCommandOptions(options, hostOptions);
    // A case without a language has no text to print, so the failure message shows "(none)".
    EXPECT_EQ(hostOptions.language, c.answer) << c.lang.value_or("(none)");
    EXPECT_EQ(hostOptions.dataFolder, std::filesystem::path("/tmp/player"));
  }
}

TEST(QarnelCommand, HostFlagsWriteTheHostsOptions) {
  host::DesktopHostOptions hostOptions;
  // The flags are tied to hostOptions and write into it while parsing, so it has to outlive the
  // list.
  const std::vector<ExtraOption> flags = hostFlagOptions(hostOptions);
  const std::vector<std::string> args = {"--no-video", "--video-seconds", "9"};
  ASSERT_EQ(parseCommandLine(args, flags).command, Command::Run);
  EXPECT_FALSE(hostOptions.videoReady);
  EXPECT_EQ(hostOptions.videoSeconds, 9);
  // --no-ads was not given, so the default stays: a flag changes its own field and no other.
  EXPECT_TRUE(hostOptions.ads);
}

}  // namespace
}  // namespace qarnel::desktop

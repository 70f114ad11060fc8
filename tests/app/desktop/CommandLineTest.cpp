// The qarnel command's options: what each accepts, and the clear refusals (exit code 2).

#include <gtest/gtest.h>

#include "app/desktop/CommandLine.h"

namespace qarnel::desktop {
namespace {

// Feeds argument lists, without a program name, to parseCommandLine and checks the result: a
// command with its options filled in, or Error with a message. The first tests cover lines that
// are accepted, the BadCase table covers refusals of the built-in options, and the last tests pass
// ExtraOption lists. An added option's callback gets the value text and returns an empty string to
// accept it or a message to refuse it, so parser and callback share the work of a refusal.
ParsedCommandLine parse(std::vector<std::string> args, std::span<const ExtraOption> extras = {}) {
  return parseCommandLine(args, extras);
}

TEST(CommandLine, NoOptionsRunsTheDefaultFrame) {
  const auto p = parse({});
  EXPECT_EQ(p.command, Command::Run);
  EXPECT_EQ(p.options.frameWidth, 1080);
  EXPECT_EQ(p.options.frameHeight, 1920);
  EXPECT_FALSE(p.options.language);
  EXPECT_FALSE(p.options.mute);
  EXPECT_FALSE(p.options.screenshot);
}

TEST(CommandLine, EveryOptionIsKept) {
  // Both ways of giving a value are used: the next argument for most options, and the joined form
  // in --at=2.5. --at is accepted here because --screenshot is on the same line.
  const auto p = parse({"--frame", "1536x2048", "--lang", "zh-tw", "--data-dir", "/tmp/q",
                        "--mute", "--screenshot", "shot.png", "--at=2.5", "--assets", "a"});
  // Stops the test on a refusal and prints its message, since the options below would tell nothing
  // then.
  ASSERT_EQ(p.command, Command::Run) << p.error;
  EXPECT_EQ(p.options.frameWidth, 1536);
  EXPECT_EQ(p.options.frameHeight, 2048);
  EXPECT_EQ(p.options.language, "zh-tw");
  EXPECT_EQ(p.options.dataDir, "/tmp/q");
  EXPECT_EQ(p.options.assetDir, "a");
  EXPECT_TRUE(p.options.mute);
  EXPECT_EQ(p.options.screenshot, std::filesystem::path("shot.png"));
  EXPECT_DOUBLE_EQ(p.options.screenshotAt, 2.5);
}

TEST(CommandLine, HelpAndVersionWinOverTheRest) {
  EXPECT_EQ(parse({"--frame", "10x10", "--help"}).command, Command::Help);
  EXPECT_EQ(parse({"-h"}).command, Command::Help);
  // --bogus alone is an error, but after --version it no longer matters.
  EXPECT_EQ(parse({"--version", "--bogus"}).command, Command::Version);
}

// One refused command line. The text is searched for inside the message, so the rest of the
// wording can change without breaking the case.
struct BadCase {
  std::vector<std::string> args;
  const char* mentions;  // the error names what is wrong
};

// The fixture holds nothing itself; it gives each BadCase a test of its own through GetParam(), so
// one failure does not hide the others.
class CommandLineRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineRefuses, WithAClearMessage) {
  const auto p = parse(GetParam().args);
  EXPECT_EQ(p.command, Command::Error);
  EXPECT_NE(p.error.find(GetParam().mentions), std::string::npos) << p.error;
}

// The --frame cases fail one by one: no value, no height, nothing after the x, a zero, a negative,
// a side over 8192, and text left over after a good size. An empty --data-dir counts as a value
// given, but a bad one. Names are built from the index because test names may not contain the
// dashes and spaces of the arguments.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefuses,
    ::testing::Values(BadCase{{"--bogus"}, "--bogus"}, BadCase{{"level"}, "level"},
                      BadCase{{"--frame"}, "needs a value"},
                      BadCase{{"--frame", "1080"}, "1080"},
                      BadCase{{"--frame", "1080x"}, "WIDTHxHEIGHT"},
                      BadCase{{"--frame", "0x1920"}, "0x1920"},
                      BadCase{{"--frame", "-5x100"}, "-5x100"},
                      BadCase{{"--frame", "99999x100"}, "99999x100"},
                      BadCase{{"--frame", "1080x1920px"}, "1080x1920px"},
                      BadCase{{"--lang", "fr"}, "fr"}, BadCase{{"--lang", "ZH"}, "ZH"},
                      BadCase{{"--data-dir", ""}, "folder"},
                      BadCase{{"--screenshot", "a.png", "--at", "soon"}, "soon"},
                      BadCase{{"--screenshot", "a.png", "--at", "-1"}, "-1"},
                      BadCase{{"--screenshot", "a.png", "--at", "nan"}, "nan"},
                      BadCase{{"--at", "3"}, "--screenshot"},
                      BadCase{{"--mute=yes"}, "no value"}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST(CommandLine, AddedOptionsAreParsedByTheirOwners) {
  // Both variables are captured by reference in the callbacks below, so they must outlive every
  // parse that uses extras.
  int level = 0;
  bool board = false;
  const std::vector<ExtraOption> extras = {
      {"--level", "N", "start at level N",
       [&](std::string_view v) -> std::string {
         if (v != "7") return "--level wants 7, not '" + std::string(v) + "'";
         level = 7;
         return {};
       }},
      {"--board", "", "show the board", [&](std::string_view) -> std::string {
         board = true;
         return {};
       }}};
  // --board has an empty value name, so it is a plain flag and takes no argument after it.
  EXPECT_EQ(parse({"--level", "7", "--board"}, extras).command, Command::Run);
  EXPECT_EQ(level, 7);
  EXPECT_TRUE(board);
  const auto bad = parse({"--level", "900"}, extras);
  EXPECT_EQ(bad.command, Command::Error);
  EXPECT_EQ(bad.error, "--level wants 7, not '900'");  // the owner's message as it stands
  // The usage line is built from the option's name and its value name: "--level" and "N".
  EXPECT_NE(usageText(extras).find("--level N"), std::string::npos);
}

TEST(CommandLine, AnAddedOptionThatNeedsAnotherIsRefusedAlone) {
  // Accepts any value and stores nothing, so only the pairing rule can decide the outcome.
  const auto keep = [](std::string_view) { return std::string(); };
  // The fifth field names the option that must also be given; --level leaves it out and stands
  // alone.
  const std::vector<ExtraOption> extras = {{"--level", "N", "start at level N", keep},
                                           {"--hint", "MODE", "with --level", keep, "--level"}};
  // --hint comes before the option it needs, so the pairing can be judged only once the whole line
  // is read.
  EXPECT_EQ(parse({"--hint", "3", "--level", "7"}, extras).command, Command::Run);
  EXPECT_EQ(parse({"--level", "7", "--hint=3"}, extras).command, Command::Run);
  EXPECT_EQ(parse({"--level", "7"}, extras).command, Command::Run);
  const auto alone = parse({"--hint", "3"}, extras);
  EXPECT_EQ(alone.command, Command::Error);
  EXPECT_EQ(alone.error, "--hint only goes with --level N");
}

// What was typed comes back escaped: no terminal control, line break or broken UTF-8 from an
// argument reaches the screen, whichever part of the command refuses it.
TEST(CommandLine, EchoedArgumentsAreEscaped) {
  // This callback puts the raw value into its message, so the escaping checked below has to happen
  // after it returns.
  const std::vector<ExtraOption> extras = {
      {"--level", "N", "start at level N", [](std::string_view v) {
         return "--level wants 7, not '" + std::string(v) + "'";
       }}};
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--lang", "\x1b[2Jx"}, R"(--lang wants en, zh, ja or zh-tw, not '\u001B[2Jx')"},
      {{"--\xc2\x9b" "31m"}, R"(unknown option '--\u009B31m')"},
      {{"--frame", "1x\n2"}, R"(--frame wants WIDTHxHEIGHT in pixels (1 to 8192), e.g. 1080x1920, not '1x\n2')"},
      {{"--at", "caf\xc3"}, "--at wants a number of seconds (0 or more), not 'caf\xef\xbf\xbd'"},
      {{"--level", "\x07\x7f\\"}, R"(--level wants 7, not '\u0007\u007F\\')"},
      {{"--lang", "it's \"zh\""}, R"(--lang wants en, zh, ja or zh-tw, not 'it's "zh"')"},
  };
  for (const Case& k : cases) {
    const auto p = parse(k.args, extras);
    EXPECT_EQ(p.command, Command::Error);
    EXPECT_EQ(p.error, k.error);
  }
}

}  // namespace
}  // namespace qarnel::desktop

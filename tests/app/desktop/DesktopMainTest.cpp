// runQarnel's answers that need no window: help, version and refusals with exit code 2.

#include <gtest/gtest.h>

#include <sstream>

#include "app/desktop/DesktopMain.h"
#include "app/desktop/HostFlags.h"

namespace qarnel::desktop {
namespace {

TEST(QarnelCommand, BadOptionsExitWithCode2AndSayWhy) {
  std::ostringstream out, err;
  const std::vector<std::string> args = {"--frame", "big"};
  EXPECT_EQ(runQarnel(args, out, err), 2);
  EXPECT_NE(err.str().find("--frame"), std::string::npos);
  EXPECT_NE(err.str().find("--help"), std::string::npos);
  EXPECT_TRUE(out.str().empty());
}

TEST(QarnelCommand, HelpAndVersionPrintAndExit0) {
  std::ostringstream out, err;
  const std::vector<std::string> help = {"--help"};
  EXPECT_EQ(runQarnel(help, out, err), 0);
  EXPECT_NE(out.str().find("--screenshot FILE"), std::string::npos);
  std::ostringstream vout;
  const std::vector<std::string> version = {"--version"};
  EXPECT_EQ(runQarnel(version, vout, err), 0);
  EXPECT_EQ(vout.str().rfind("qarnel ", 0), 0u);
  EXPECT_TRUE(err.str().empty());
}

TEST(QarnelCommand, TheHostsFlagsAreOptionsOfTheCommand) {
  std::ostringstream out, err;
  const std::vector<std::string> help = {"--help"};
  EXPECT_EQ(runQarnel(help, out, err), 0);
  EXPECT_NE(out.str().find("--no-ads"), std::string::npos);
  EXPECT_NE(out.str().find("--video-seconds"), std::string::npos);
  const std::vector<std::string> bad = {"--video-seconds", "forever"};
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
    DesktopOptions options;
    options.language = c.lang;
    options.dataDir = "/tmp/player";
    host::DesktopHostOptions hostOptions;
    applyCommandOptions(options, hostOptions);
    EXPECT_EQ(hostOptions.language, c.answer) << c.lang.value_or("(none)");
    EXPECT_EQ(hostOptions.dataFolder, std::filesystem::path("/tmp/player"));
  }
}

TEST(QarnelCommand, HostFlagsWriteTheHostsOptions) {
  host::DesktopHostOptions hostOptions;
  const std::vector<ExtraOption> flags = hostFlagOptions(hostOptions);
  const std::vector<std::string> args = {"--no-video", "--video-seconds", "9"};
  ASSERT_EQ(parseCommandLine(args, flags).command, Command::Run);
  EXPECT_FALSE(hostOptions.videoReady);
  EXPECT_EQ(hostOptions.videoSeconds, 9);
  EXPECT_TRUE(hostOptions.ads);
}

}  // namespace
}  // namespace qarnel::desktop

// runQarnel's answers that need no window: help, version and refusals with exit code 2.

#include <gtest/gtest.h>

#include <sstream>

#include "app/desktop/DesktopMain.h"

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

}  // namespace
}  // namespace qarnel::desktop

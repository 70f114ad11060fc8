// The desktop host without a scene: language, uptime, which methods exist, analytics lines,
// shares written to the data folder, nothing ever run through a shell.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/DataFiles.h"
#include "host/DesktopHost.h"
#include "host/LocaleLanguage.h"
#include "host/Methods.h"
#include "host/PrintableText.h"
#include "host/ShareTexts.h"
#include "tests/host/JsonLine.h"
#include "tests/engine/store/TempFolder.h"

namespace host::test {
namespace {

// The store tests' temporary folder serves here too.
using qe::test::TempFolder;
using qe::test::readFile;

namespace fs = std::filesystem;
using S = std::string;

class DesktopHostCalls : public ::testing::Test {
 protected:
  DesktopHostOptions options() {
    DesktopHostOptions o;
    o.dataFolder = folder.path() / "data";
    return o;
  }
  std::optional<HostValue> call(DesktopHost& h, const Method& m, std::vector<HostArg> args = {}) {
    return h.callStatic(m.name, m.signature, args);
  }
  std::vector<std::map<std::string, std::string>> analytics() {
    std::vector<std::map<std::string, std::string>> records;
    std::istringstream in(readFile(folder.path() / "data" / DesktopHost::kAnalyticsFile));
    for (std::string line; std::getline(in, line);) {
      auto record = readJsonObject(line);
      EXPECT_TRUE(record.has_value()) << line;
      if (record) records.push_back(*record);
    }
    return records;
  }

  // The share file: one JSON object and a newline.
  std::optional<std::map<std::string, std::string>> readShare() {
    std::string text = readFile(folder.path() / "data" / DesktopHost::kShareFile);
    if (text.empty() || text.back() != '\n') return std::nullopt;
    text.pop_back();
    return readJsonObject(text);
  }

  TempFolder folder;
  std::ostringstream out;
};

TEST_F(DesktopHostCalls, LanguageForcedOrFromTheLocale) {
  for (int forced = 1; forced <= 4; ++forced) {
    auto o = options();
    o.language = forced;
    DesktopHost h(o, out);
    EXPECT_EQ(std::get<int>(*call(h, methods::kCheckLang)), forced);
  }
  DesktopHost fromLocale(options(), out);
  EXPECT_EQ(std::get<int>(*call(fromLocale, methods::kCheckLang)),
            languageFromLocale(messagesLocale()));
}

TEST_F(DesktopHostCalls, UptimeIsTheMonotonicClockInSeconds) {
  DesktopHost h(options(), out);
  const int before = monotonicSeconds();
  const int u = std::get<int>(*call(h, methods::kGetUptime));
  EXPECT_GE(u, before);
  EXPECT_LE(u, monotonicSeconds());
  EXPECT_GE(u, 0);
}

// --uptime and --today stand in for the device's uptime and calendar; without them the host
// reads the system's.
TEST_F(DesktopHostCalls, ForcedUptimeAndTodayAreWhatTheGameReads) {
  auto o = options();
  o.uptimeSeconds = 42;
  o.today = CalendarDate{2024, 12, 31};
  DesktopHost forced(o, out);
  EXPECT_EQ(std::get<int>(*call(forced, methods::kGetUptime)), 42);
  EXPECT_EQ(forced.localToday(), (CalendarDate{2024, 12, 31}));
  DesktopHost plain(options(), out);
  EXPECT_EQ(plain.localToday(), systemLocalDate());
}

TEST_F(DesktopHostCalls, HasExactlyTheGamesMethodsByNameAndSignature) {
  DesktopHost h(options(), out);
  EXPECT_FALSE(h.callStatic("checklang", "()Z", {}).has_value());
  EXPECT_FALSE(h.callStatic("getstatus", "(I)V", {1}).has_value());
  EXPECT_FALSE(h.callStatic("poprate", "(I)V", {S("1")}).has_value());  // arguments must fit
  EXPECT_FALSE(h.callStatic("callShare", "(Ljava/lang/String;II)V", {S("x"), 1}).has_value());
  EXPECT_TRUE(call(h, methods::kGetReward).has_value());
}

TEST_F(DesktopHostCalls, WithoutAdsEveryAdMethodIsMissingAndTheRestWorks) {
  auto o = options();
  o.ads = false;
  DesktopHost h(o, out);
  for (const Method& m : methods::kAdMethods) EXPECT_FALSE(call(h, m).has_value()) << m.name;
  EXPECT_TRUE(call(h, methods::kNormalEvent, {S("Reward_Ads")}).has_value());
  EXPECT_TRUE(call(h, methods::kCheckLang).has_value());
}

TEST_F(DesktopHostCalls, ReadinessFollowsTheOptions) {
  auto o = options();
  DesktopHost ready(o, out);
  EXPECT_EQ(std::get<int>(*call(ready, methods::kGetBanner)), 1);
  EXPECT_TRUE(std::get<bool>(*call(ready, methods::kGetChaye)));
  EXPECT_TRUE(std::get<bool>(*call(ready, methods::kGetReward)));

  o.videoReady = false;
  o.interstitialReady = false;
  o.bannerReady = false;
  DesktopHost none(o, out);
  EXPECT_EQ(std::get<int>(*call(none, methods::kGetBanner)), 0);
  EXPECT_FALSE(std::get<bool>(*call(none, methods::kGetChaye)));
  EXPECT_FALSE(std::get<bool>(*call(none, methods::kGetReward)));

  o = options();
  o.bannerDelaySeconds = 3600;
  DesktopHost loading(o, out);
  EXPECT_EQ(std::get<int>(*call(loading, methods::kGetBanner)), 0);
}

TEST_F(DesktopHostCalls, WithNoSceneAdsAreOverAtOnce) {
  DesktopHost h(options(), out);
  call(h, methods::kShowReward);
  call(h, methods::kShowChaye);
  EXPECT_EQ(h.takeStatus(), (std::vector<int>{status::kVideoFinished, status::kAdClosed}));
}

TEST_F(DesktopHostCalls, AnalyticsAreJsonLinesWithNamedParameters) {
  DesktopHost h(options(), out);
  call(h, methods::kNormalEvent, {S("Reward_Ads")});
  call(h, methods::kCs1Event, {S("Level_Finish"), S("40"), S("Level")});
  call(h, methods::kCs2Event, {S("CallHint"), S("Coin"), S("Category"), S("10"), S("Number")});
  call(h, methods::kCs1Event, {S("Quote\"and\nnewline"), S("tab\there\x01"), S("we\\ird")});
  const auto records = analytics();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].at("event"), "Reward_Ads");
  EXPECT_EQ(records[0].size(), 2u);  // time and event; no parameters
  EXPECT_EQ(records[1].at("event"), "Level_Finish");
  EXPECT_EQ(records[1].at("params.Level"), "40");
  EXPECT_EQ(records[2].at("params.Category"), "Coin");
  EXPECT_EQ(records[2].at("params.Number"), "10");
  EXPECT_EQ(records[3].at("event"), "Quote\"and\nnewline");
  EXPECT_EQ(records[3].at("params.we\\ird"), "tab\there\x01");
  EXPECT_EQ(records[3].at("time").size(), 20u);  // "YYYY-MM-DDThh:mm:ssZ"
}

TEST_F(DesktopHostCalls, AnalyticsDoNotFollowALinkPlantedAtTheirName) {
  fs::create_directories(folder.path() / "data");
  const fs::path victim = folder.path() / "victim.txt";
  replaceFile(victim, "untouched\n");
  fs::create_symlink(victim, folder.path() / "data" / DesktopHost::kAnalyticsFile);
  DesktopHost h(options(), out);
  call(h, methods::kNormalEvent, {S("Reward_Ads")});
  EXPECT_EQ(readFile(victim), "untouched\n");
  EXPECT_NE(out.str().find("could not write"), std::string::npos);
}

// A link planted at the share file or at its temporary name is replaced, never written through.
TEST_F(DesktopHostCalls, SharesDoNotFollowALinkPlantedAtTheirNames) {
  fs::create_directories(folder.path() / "data");
  const fs::path victim = folder.path() / "victim.txt";
  replaceFile(victim, "untouched\n");
  const fs::path share = folder.path() / "data" / DesktopHost::kShareFile;
  fs::path temp = share;
  temp += ".tmp";
  for (const fs::path& planted : {share, temp}) {
    fs::create_symlink(victim, planted);
    DesktopHost h(options(), out);
    call(h, methods::kCallShareText, {1});
    EXPECT_EQ(readFile(victim), "untouched\n") << planted;
    EXPECT_FALSE(fs::is_symlink(share)) << planted;
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp))) << planted;
    ASSERT_TRUE(readShare().has_value()) << planted;
    fs::remove(share);
  }
}

TEST_F(DesktopHostCalls, AnalyticsFileIsPrivate) {
  DesktopHost h(options(), out);
  call(h, methods::kNormalEvent, {S("Reward_Ads")});
  struct stat st {};
  ASSERT_EQ(::stat((folder.path() / "data" / DesktopHost::kAnalyticsFile).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(DesktopHostCalls, TextShareWritesTheTextInTheLanguage) {
  DesktopHost h(options(), out);
  for (int lang = 1; lang <= 4; ++lang) {
    call(h, methods::kCallShareText, {lang});
    const auto share = readShare();
    ASSERT_TRUE(share.has_value());
    EXPECT_EQ(share->at("text"), shareText(lang));
    EXPECT_EQ(share->at("language"), std::to_string(lang));
  }
  EXPECT_NE(shareText(2), shareText(1));
  EXPECT_NE(shareText(4), shareText(2));
  EXPECT_EQ(shareText(9), shareText(1));  // out of range reads English
  // Printed too, as the file holds it.
  const std::string printed = out.str();
  const std::size_t last = printed.rfind("host: share ");
  ASSERT_NE(last, std::string::npos);
  EXPECT_EQ(printed.substr(last + 12), readFile(folder.path() / "data" / DesktopHost::kShareFile));
}

TEST_F(DesktopHostCalls, ImageShareWritesThePathAndTwoSharesOverwriteOneFile) {
  DesktopHost h(options(), out);
  const fs::path image = folder.path() / "screenshot.png";
  replaceFile(image, "png");
  call(h, methods::kCallShare, {image.string(), 12, 1});
  call(h, methods::kCallShare, {image.string(), 13, 3});
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder.path() / "data")) files.push_back(e.path());
  EXPECT_EQ(files, (std::vector<fs::path>{folder.path() / "data" / DesktopHost::kShareFile}));
  const auto share = readShare();
  ASSERT_TRUE(share.has_value());
  EXPECT_EQ(share->at("image"), image.string());
  EXPECT_EQ(share->at("counter"), "13");
  EXPECT_EQ(share->at("text"), timeModeShareText(13, 3));
  EXPECT_NE(timeModeShareText(13, 1).find("13 puzzles"), std::string::npos);
  EXPECT_NE(timeModeShareText(1, 1).find("1 puzzle "), std::string::npos);
}

// Store ids, paths and event names that a shell would run never run anything.
TEST_F(DesktopHostCalls, NothingPassesThroughAShell) {
  const fs::path planted = folder.path() / "planted";
  const std::string target = planted.string();
  std::vector<std::string> payloads;
  for (const char* form : {"$(touch @)", "`touch @`", "x; touch @", "x' && touch '@",
                           "x\" | touch \"@"}) {
    std::string p = form;
    p.replace(p.find('@'), 1, target);
    payloads.push_back(p);
  }
  DesktopHost h(options(), out);
  for (const std::string& p : payloads) {
    call(h, methods::kOpenStore, {p});
    call(h, methods::kCallShare, {p, 1, 1});
    call(h, methods::kNormalEvent, {p});
    EXPECT_FALSE(fs::exists(planted)) << p;
    EXPECT_NE(out.str().find(quotedText(p)), std::string::npos) << p;  // printed, quoted
  }
  call(h, methods::kPopRate, {2});
  EXPECT_NE(out.str().find("poprate"), std::string::npos);
}

// The host's and the bridge's sources hold no way to start a shell or another program.
TEST(DesktopHostSources, UseNoShellOrProgramLauncher) {
  const char* root = std::getenv("QARNEL_SOURCE_DIR");
  ASSERT_NE(root, nullptr);
  const std::string banned[] = {"system(", "popen(", "execl", "execv", "execvp", "posix_spawn",
                                "fork("};
  int files = 0;
  for (const char* folder : {"host", "shell/host"}) {
    for (const auto& e : fs::directory_iterator(fs::path(root) / folder)) {
      if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
      ++files;
      const std::string text = readFile(e.path());
      for (const std::string& b : banned) {
        EXPECT_EQ(text.find(b), std::string::npos) << e.path() << " uses " << b;
      }
    }
  }
  EXPECT_GT(files, 20);
}

}  // namespace
}  // namespace host::test

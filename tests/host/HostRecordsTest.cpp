// Analytics lines and shares stay one valid JSON record per line whatever the game passes:
// quotes, backslashes, newlines, control characters, broken UTF-8.

#include <gtest/gtest.h>

#include <string>

#include "host/HostRecords.h"
#include "tests/host/JsonLine.h"

namespace host::test {
namespace {

TEST(HostRecords, AnalyticsLineIsOneObjectWithTheParametersByName) {
  const std::string line = analyticsLine("2026-12-23T12:00:00Z", "CallHint",
                                         {{"Category", "Coin"}, {"Number", "10"}});
  EXPECT_EQ(line,
            R"({"time":"2026-12-23T12:00:00Z","event":"CallHint",)"
            R"("params":{"Category":"Coin","Number":"10"}})");
  const std::string hostile =
      analyticsLine("t", "Evil\"},\n{\"event\":\"fake", {{"na\"me", "va\nl\x01ue"}});
  EXPECT_EQ(hostile.find('\n'), std::string::npos);
  const auto fields = readJsonObject(hostile);
  ASSERT_TRUE(fields.has_value()) << hostile;
  EXPECT_EQ(fields->at("event"), "Evil\"},\n{\"event\":\"fake");
  EXPECT_EQ(fields->at("params.na\"me"), "va\nl\x01ue");
  EXPECT_EQ(fields->size(), 3u);
  EXPECT_EQ(analyticsLine("t", "Reward_Ads", {}), R"({"time":"t","event":"Reward_Ads","params":{}})");
}

// Whatever a text holds, a record stays one line of JSON, valid UTF-8, with nothing a terminal
// acts on (DEL, C1 controls) and no Unicode line separators; it reads back as the text.
TEST(HostRecords, HostileTextsReadBackAndStayOffTheTerminal) {
  struct Case {
    std::string text;
    std::string readBack;
  };
  const Case cases[] = {
      {"say \"hi\" \\ back", "say \"hi\" \\ back"},
      {"two\nlines\r\n\t\x01\x1b[31m", "two\nlines\r\n\t\x01\x1b[31m"},
      {"del\x7f c1 \u0085\u009b end", "del\x7f c1 \u0085\u009b end"},
      {"\u2028 and \u2029", "\u2028 and \u2029"},
      {"中文和日本語 ok", "中文和日本語 ok"},
      {"a\xffz\xc3", "a\xef\xbf\xbdz\xef\xbf\xbd"},  // not UTF-8: U+FFFD
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.readBack);
    const std::string lines[] = {
        analyticsLine("t", k.text, {{"Name", k.text}}),
        shareTextRecord("t", 2, k.text),
        shareImageRecord("t", 3, 13, k.text, k.text),
    };
    for (const std::string& line : lines) {
      for (const char* raw : {"\n", "\r", "\x7f", "\xc2\x85", "\xc2\x9b", "\xe2\x80\xa8",
                              "\xe2\x80\xa9", "\xff"}) {
        EXPECT_EQ(line.find(raw), std::string::npos) << line;
      }
      const auto fields = readJsonObject(line);
      ASSERT_TRUE(fields.has_value()) << line;
      for (const char* field : {"event", "params.Name", "text", "image"}) {
        if (fields->count(field)) {
          EXPECT_EQ(fields->at(field), k.readBack) << field;
        }
      }
    }
  }
}

TEST(HostRecords, SharesKeepTheirFieldsInOrder) {
  EXPECT_EQ(shareTextRecord("2026-12-23T12:00:00Z", 2, "hi"),
            R"({"time":"2026-12-23T12:00:00Z","language":2,"text":"hi"})");
  EXPECT_EQ(shareImageRecord("t", 3, 13, "won", "/data/screenshot.png"),
            R"({"time":"t","language":3,"counter":13,"text":"won","image":"/data/screenshot.png"})");
}

TEST(HostRecords, UtcTimestamp) {
  EXPECT_EQ(utcTimestamp(0), "1970-01-01T00:00:00Z");
  EXPECT_EQ(utcTimestamp(1798113600), "2026-12-24T12:00:00Z");
}

}  // namespace
}  // namespace host::test

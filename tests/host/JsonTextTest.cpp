// Analytics lines and printed texts stay valid JSON, one record per line, whatever the game
// passes: quotes, backslashes, newlines, control characters, broken UTF-8.

#include <gtest/gtest.h>

#include <string>

#include "host/JsonText.h"
#include "tests/host/JsonLine.h"

namespace host::test {
namespace {

std::string decoded(const std::string& literal) {
  std::size_t i = 0;
  auto s = readJsonString(literal, i);
  EXPECT_TRUE(s.has_value()) << literal;
  EXPECT_EQ(i, literal.size()) << literal;
  return s.value_or("<invalid>");
}

TEST(JsonText, EscapesWhatWouldBreakALineOrARecord) {
  EXPECT_EQ(jsonString("plain"), "\"plain\"");
  EXPECT_EQ(jsonString("say \"hi\""), R"("say \"hi\"")");
  EXPECT_EQ(jsonString("a\\b"), R"("a\\b")");
  EXPECT_EQ(jsonString("two\nlines\r\n"), R"("two\nlines\r\n")");
  EXPECT_EQ(jsonString("tab\tbell\a"), R"("tab\tbell\u0007")");
  EXPECT_EQ(jsonString(std::string("nul\0x", 5)), R"("nul\u0000x")");
  EXPECT_EQ(jsonString("\x1b[31mred"), R"("\u001B[31mred")");  // no terminal escapes
  EXPECT_EQ(jsonString("del\x7f"), R"("del\u007F")");
  EXPECT_EQ(jsonString("\u009b31mred"), R"("\u009B31mred")");  // the one-byte CSI as well
  EXPECT_EQ(jsonString("\u2028"), R"("\u2028")");
}

TEST(JsonText, ValidTextRoundTrips) {
  const std::string texts[] = {
      "", "Level_Finish", "中文和日本語のテキスト", "emoji 🎲 card", "quote \" back \\ slash",
      "ctrl \x01\x02\x1f end", "c1 \u0085\u009b end", "line\nbreak", "\u2029 separator", "/slash/",
  };
  for (const std::string& t : texts) EXPECT_EQ(decoded(jsonString(t)), t) << t;
}

TEST(JsonText, BrokenUtf8BecomesReplacementCharacters) {
  const std::string broken[] = {
      "\xff", "\xc3", "a\xe4\xb8", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x80x",
  };
  for (const std::string& b : broken) {
    const std::string out = decoded(jsonString(b));
    EXPECT_NE(out.find("\xef\xbf\xbd"), std::string::npos) << out;  // U+FFFD
  }
  EXPECT_EQ(decoded(jsonString("a\xffz")), "a\xef\xbf\xbdz");
}

TEST(JsonText, AnalyticsLineIsOneObjectWithTheParametersByName) {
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

TEST(JsonText, UtcTimestamp) {
  EXPECT_EQ(utcTimestamp(0), "1970-01-01T00:00:00Z");
  EXPECT_EQ(utcTimestamp(1798113600), "2026-12-24T12:00:00Z");
}

}  // namespace
}  // namespace host::test

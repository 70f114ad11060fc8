// Printed texts stay on their line and off the terminal's controls whatever they hold:
// quotes, backslashes, newlines, control characters, broken UTF-8. Quoted, they are JSON.

#include <gtest/gtest.h>

#include <string>

#include "host/PrintableText.h"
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

TEST(PrintableText, EscapesWhatWouldBreakALineOrARecord) {
  EXPECT_EQ(quotedText("plain"), "\"plain\"");
  EXPECT_EQ(quotedText("say \"hi\""), R"("say \"hi\"")");
  EXPECT_EQ(quotedText("a\\b"), R"("a\\b")");
  EXPECT_EQ(quotedText("two\nlines\r\n"), R"("two\nlines\r\n")");
  EXPECT_EQ(quotedText("tab\tbell\a"), R"("tab\tbell\u0007")");
  EXPECT_EQ(quotedText(std::string("nul\0x", 5)), R"("nul\u0000x")");
  EXPECT_EQ(quotedText("\x1b[31mred"), R"("\u001B[31mred")");  // no terminal escapes
  EXPECT_EQ(quotedText("del\x7f"), R"("del\u007F")");
  EXPECT_EQ(quotedText("\u009b31mred"), R"("\u009B31mred")");  // the one-byte CSI as well
  EXPECT_EQ(quotedText("\u2028"), R"("\u2028")");
}

// Unquoted, for the single quotes of a message: the same escapes, quotes left alone.
TEST(PrintableText, UnquotedKeepsQuotesAndEscapesTheRest) {
  EXPECT_EQ(printableText("it's \"x\""), "it's \"x\"");
  EXPECT_EQ(printableText("a\\b\nc"), R"(a\\b\nc)");
  EXPECT_EQ(printableText("\x1b[2J\u009b2J"), R"(\u001B[2J\u009B2J)");
  EXPECT_EQ(printableText("caf\xc3"), "caf\xef\xbf\xbd");
  EXPECT_EQ(printableText("中文 ok"), "中文 ok");
}

TEST(PrintableText, ValidTextRoundTrips) {
  const std::string texts[] = {
      "", "Level_Finish", "中文和日本語のテキスト", "emoji 🎲 card", "quote \" back \\ slash",
      "ctrl \x01\x02\x1f end", "c1 \u0085\u009b end", "line\nbreak", "\u2029 separator", "/slash/",
  };
  for (const std::string& t : texts) EXPECT_EQ(decoded(quotedText(t)), t) << t;
}

TEST(PrintableText, BrokenUtf8BecomesReplacementCharacters) {
  const std::string broken[] = {
      "\xff", "\xc3", "a\xe4\xb8", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x80x",
  };
  for (const std::string& b : broken) {
    const std::string out = decoded(quotedText(b));
    EXPECT_NE(out.find("\xef\xbf\xbd"), std::string::npos) << out;  // U+FFFD
  }
  EXPECT_EQ(decoded(quotedText("a\xffz")), "a\xef\xbf\xbdz");
}

}  // namespace
}  // namespace host::test

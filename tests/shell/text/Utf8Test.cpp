/*
 * Checks UTF-8 decoding, encoding and counting by a round trip, and by malformed sequences that
 * must be refused.
 */
#include "shell/text/Utf8.h"

#include <gtest/gtest.h>

namespace texts {
namespace {

// The sample's characters take one, two, three and four bytes, so ten bytes must count as 4.
TEST(Utf8, DecodesAndEncodesEveryLength) {
  const std::string text = "a\u00A0字\U0001F600";
  const auto decoded = decodeUtf8(text);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, U"a\u00A0字\U0001F600");
  std::string back;
  for (char32_t c : *decoded) back += encodeUtf8(c);
  EXPECT_EQ(back, text);
  EXPECT_EQ(characterCount(text), 4u);
}

TEST(Utf8, RejectsMalformedText) {
  const std::string_view bad[] = {
      "\x80",              // stray continuation byte
      "\xE5\xAD",          // truncated
      "\xC0\xAF",          // overlong '/'
      "\xED\xA0\x80",      // surrogate
      "\xF4\x90\x80\x80",  // past U+10FFFF
      "\xFF",
  };
  // Prints the length because the bytes themselves are unreadable.
  for (std::string_view text : bad) EXPECT_FALSE(decodeUtf8(text)) << text.size();
  EXPECT_EQ(characterCount("\xE5\xAD"), 2u);  // counted as bytes
}

}  // namespace
}  // namespace texts

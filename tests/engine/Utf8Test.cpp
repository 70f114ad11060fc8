// Label text is read one character at a time; damaged bytes must neither be skipped in bulk
// nor read past the end of the text.

#include <gtest/gtest.h>

#include <string_view>

#include "engine/Utf8.h"

namespace qe {
namespace {

struct Case {
  std::string_view text;
  char32_t code;
  std::size_t length;
};

class Utf8Chars : public ::testing::TestWithParam<Case> {};

TEST_P(Utf8Chars, FirstCharacter) {
  const Utf8Char c = decodeUtf8At(GetParam().text, 0);
  EXPECT_EQ(c.code, GetParam().code);
  EXPECT_EQ(c.length, GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Chars,
    ::testing::Values(Case{"A", U'A', 1}, Case{"\xC3\xA9", U'\u00E9', 2},
                      Case{"\xE6\x97\xA5x", U'\u65E5', 3}, Case{"\xF0\x9F\x98\x80", U'\U0001F600', 4},
                      Case{"\xE6\x97", U'\uFFFD', 1},      // cut short at the end
                      Case{"\x80" "A", U'\uFFFD', 1},      // stray continuation byte
                      Case{"\xE6" "AB", U'\uFFFD', 1},     // lead byte without its followers
                      Case{"\xFF\x80\x80\x80", U'\uFFFD', 1}),  // no such lead byte
    [](const auto& tc) { return "Case" + std::to_string(tc.index); });

}  // namespace
}  // namespace qe

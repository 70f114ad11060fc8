// The text helpers under the notation, the table text and qarnel-tool's numbers.
#include "levels/table/TextFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace levels {
namespace {

TEST(TextFields, WholeIntTakesOnlyAWholeDecimalThatFits) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // Both ends of the 32-bit range are covered, with 2147483648 as the first value that no longer
  // fits. A plus sign, surrounding blanks or trailing letters give nullopt instead of a partial
  // number.
  const Case cases[] = {
      {"0", 0},           {"-4", -4},        {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},     {"2147483648", std::nullopt},
      {"", std::nullopt}, {"-", std::nullopt}, {"+1", std::nullopt},
      {" 1", std::nullopt}, {"1 ", std::nullopt}, {"12x", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(wholeInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextFields, PiecesAndWords) {
  using Views = std::vector<std::string_view>;
  // splitOn keeps empty pieces, so there is one more piece than there are separators, even for an
  // empty text. words drops them and can return nothing.
  EXPECT_EQ(splitOn("a|b||c", '|'), (Views{"a", "b", "", "c"}));
  EXPECT_EQ(splitOn("", '|'), (Views{""}));
  EXPECT_EQ(splitOn("|", '|'), (Views{"", ""}));
  EXPECT_EQ(words(" \t5  .\t3 "), (Views{"5", ".", "3"}));
  EXPECT_TRUE(words("  ").empty());
  EXPECT_EQ(trimmed(" \t 12 | 3\r"), "12 | 3");
  EXPECT_EQ(trimmed(" \r\t"), "");
}

}  // namespace
}  // namespace levels

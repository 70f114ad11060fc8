// Enciphered integers: "%d" text, written and flushed; read back through the leading-digit
// conversion, which saturates instead of overflowing.
#include <gtest/gtest.h>

#include <climits>

#include "shell/settings/DecimalText.h"
#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/SettingsCipher.h"
#include "shell/settings/SettingsKey.h"
#include "tests/shell/settings/StoreOnMemory.h"

namespace settings {
namespace {

TEST(EncipheredInt, ValuesRoundTripAsTheirDecimalText) {
  test::StoreOnMemory s;
  for (int v : {0, 1, 7, -1, -12345, 5201413, INT_MAX, INT_MIN}) {
    setEncipheredInt(&s.store, "IQ", v);
    EXPECT_EQ(getEncipheredInt(&s.store, "IQ"), v);
    // The name and the value are transformed with the same key, so the entry is looked up under
    // its transformed name. Applying the transform a second time gives back the plain decimal
    // text.
    const std::string raw = s.store.getString(transformText("IQ", settingsKey()));
    EXPECT_EQ(transformText(raw, settingsKey()), std::to_string(v));
  }
  // Eight values, eight writes: the reads in the loop add none.
  EXPECT_EQ(s.medium->writes().size(), 8u);  // one flush per write
}

TEST(EncipheredInt, MissingEntryOrNullStoreReadsZero) {
  test::StoreOnMemory s;
  EXPECT_EQ(getEncipheredInt(&s.store, "BESTN"), 0);
  // With a null store the write does nothing and the read gives 0, the same answer as for a
  // missing entry or a saved 0.
  setEncipheredInt(nullptr, "BESTN", 4);
  EXPECT_EQ(getEncipheredInt(nullptr, "BESTN"), 0);
}

TEST(EncipheredInt, ANonNumberTextReadsItsLeadingDigits) {
  test::StoreOnMemory s;
  setEncipheredText(&s.store, "TOMORROW", "20261224");
  EXPECT_EQ(getEncipheredText(&s.store, "TOMORROW"), "20261224");
  EXPECT_EQ(getEncipheredInt(&s.store, "TOMORROW"), 20261224);
  setEncipheredText(&s.store, "TOMORROW", "12abc");
  EXPECT_EQ(getEncipheredInt(&s.store, "TOMORROW"), 12);
}

// Where atoi leaves an out-of-range number undefined, this stops at the nearer limit: 2147483648,
// one above INT_MAX, gives INT_MAX. A sign counts only directly before a digit, so "- 5" and "--5"
// give 0.
TEST(LeadingDecimal, ReadsLikeAtoiAndSaturatesOutOfRange) {
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 0},
      {"42", 42},
      {"-42", -42},
      {"+42", 42},
      {"  \t\n-7x", -7},
      {"12abc", 12},
      {"- 5", 0},
      {"--5", 0},
      {"007", 7},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", INT_MAX},
      {"-2147483649", INT_MIN},
      {"99999999999999999999999999", INT_MAX},
      {"-99999999999999999999999999", INT_MIN},
      {"\x80\xff" "5", 0},  // bytes above 127 are not white space
  };
  for (const Case& c : cases) EXPECT_EQ(leadingDecimal(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace settings

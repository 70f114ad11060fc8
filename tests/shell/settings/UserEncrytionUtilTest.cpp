// Enciphered entries as they reach the store.
#include <gtest/gtest.h>

#include "shell/settings/SettingsCipher.h"
#include "shell/settings/SettingsKey.h"
#include "shell/settings/UserEncrytionUtil.h"
#include "tests/shell/settings/StoreOnMemory.h"

namespace settings {
namespace {

class Enciphered : public ::testing::Test {
 protected:
  test::StoreOnMemory s;
  const std::string key{settingsKey()};
};

TEST_F(Enciphered, NameAndValueAreStoredTransformedAndFlushedAtOnce) {
  UserEncrytionUtil::setStringForKey(&s.store, "HINTSS", "48611", key);
  ASSERT_EQ(s.medium->writes().size(), 1u);
  // The plain name is no key in the store; the entry is found only under the transformed name.
  EXPECT_FALSE(s.store.has("HINTSS"));
  EXPECT_EQ(s.store.getString(transformText("HINTSS", key)), transformText("48611", key));
  const std::string& file = *s.medium->bytes();
  // The raw bytes are searched as well, since the plain text could otherwise still reach the
  // medium in a form that the lookups above do not show.
  EXPECT_EQ(file.find("HINTSS"), std::string::npos);
  EXPECT_EQ(file.find("48611"), std::string::npos);
  EXPECT_EQ(UserEncrytionUtil::getStringForKey(&s.store, "HINTSS", key), "48611");
}

TEST_F(Enciphered, AByteEqualToItsKeyByteIsStoredUnchangedAndReadsBack) {
  // Plain bytes 0, 5 and 13 equal their key bytes (key[0], key[5], key[0]).
  std::string value = "a-b-c-d-e-f-g-h";
  // The key repeats along the value. With 13 key bytes, byte 13 of this 15-byte value meets key[0]
  // again, because 13 % 13 = 0.
  value[0] = key[0];
  value[5] = key[5];
  value[13] = key[0];
  UserEncrytionUtil::setStringForKey(&s.store, "TOMORROW", value, key);
  const std::string stored = s.store.getString(transformText("TOMORROW", key));
  ASSERT_EQ(stored.size(), value.size());
  // A plain XOR would turn a byte equal to its key byte into 0. Such a byte is kept as it is
  // instead, so no zero byte gets into the stored string, and reading meets the same equality and
  // keeps it again.
  EXPECT_EQ(stored[0], value[0]);
  EXPECT_EQ(stored[5], value[5]);
  EXPECT_EQ(stored[13], value[13]);
  EXPECT_EQ(stored.find('\0'), std::string::npos);
  EXPECT_EQ(UserEncrytionUtil::getStringForKey(&s.store, "TOMORROW", key), value);
}

TEST_F(Enciphered, AnEmptyValueIsStoredEmptyAndAMissingOneReadsEmpty) {
  UserEncrytionUtil::setStringForKey(&s.store, "TOMORROW", "", key);
  EXPECT_TRUE(s.store.has(transformText("TOMORROW", key)));
  // The default "x" tells the two cases apart: a missing entry would give "x", while an entry
  // stored empty gives "".
  EXPECT_EQ(s.store.getString(transformText("TOMORROW", key), "x"), "");
  EXPECT_EQ(UserEncrytionUtil::getStringForKey(&s.store, "TOMORROW", key), "");
  EXPECT_EQ(UserEncrytionUtil::getStringForKey(&s.store, "NEVERWRITTEN", key), "");
}

TEST_F(Enciphered, ANullStoreWritesNothingAndReadsEmpty) {
  UserEncrytionUtil::setStringForKey(nullptr, "IQ", "5", key);
  EXPECT_EQ(UserEncrytionUtil::getStringForKey(nullptr, "IQ", key), "");
}

TEST_F(Enciphered, EntriesSurviveARestartOfTheGame) {
  UserEncrytionUtil::setStringForKey(&s.store, "ISGOTCOINLEVEL12", "999", key);
  // The new medium starts from a copy of the bytes, so the value can only come from what was
  // flushed, not from the first store's memory.
  test::StoreOnMemory next(std::make_unique<qe::MemoryMedium>(*s.medium->bytes()));
  EXPECT_EQ(UserEncrytionUtil::getStringForKey(&next.store, "ISGOTCOINLEVEL12", key), "999");
}

}  // namespace
}  // namespace settings

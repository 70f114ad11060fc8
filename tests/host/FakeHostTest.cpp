// The fake host answers what a test chose, lacks what a test removed, records every attempt
// and keeps reported statuses until they are collected.

#include <gtest/gtest.h>

#include <string>

#include "host/FakeHost.h"

namespace host {
namespace {

TEST(FakeHost, HasEveryMethodWithFriendlyAnswersUntilToldOtherwise) {
  FakeHost fake;
  for (const Method& m : methods::kAll) {
    const auto v = fake.callStatic(m.name, m.signature, {});
    ASSERT_TRUE(v.has_value()) << m.name;
  }
  EXPECT_EQ(std::get<int>(*fake.callStatic("checklang", "()I", {})), 1);
  EXPECT_EQ(std::get<int>(*fake.callStatic("getbanner", "()I", {})), 1);
  EXPECT_TRUE(std::get<bool>(*fake.callStatic("getreward", "()Z", {})));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*fake.callStatic("showreward", "()V", {})));
}

TEST(FakeHost, RecordsNameSignatureArgumentsTimeAndWhetherFound) {
  FakeHost fake;
  double now = 1.5;
  fake.setClock([&now] { return now; });
  fake.callStatic("cs1event", methods::kCs1Event.signature,
                  {std::string("Level_Finish"), std::string("10"), std::string("Level")});
  now = 2.0;
  fake.callStatic("cs1event", "(Ljava/lang/String;)V", {std::string("x")});  // wrong signature
  ASSERT_EQ(fake.calls().size(), 2u);
  const auto& first = fake.calls()[0];
  EXPECT_EQ(first.name, "cs1event");
  EXPECT_EQ(first.signature, methods::kCs1Event.signature);
  EXPECT_EQ(textArg(first, 1), "10");
  EXPECT_EQ(first.time, 1.5);
  EXPECT_TRUE(first.found);
  EXPECT_FALSE(fake.calls()[1].found);  // JNI finds a method by name and signature together
  EXPECT_EQ(fake.calls()[1].time, 2.0);
  EXPECT_EQ(fake.countCalls("cs1event"), 2u);
}

TEST(FakeHost, LacksRemovedMethodsAndAllAdMethodsOnRequest) {
  FakeHost fake;
  fake.removeMethod("poprate");
  EXPECT_FALSE(fake.callStatic("poprate", "(I)V", {1}).has_value());
  fake.removeAdMethods();
  for (const Method& m : methods::kAdMethods) {
    EXPECT_FALSE(fake.callStatic(m.name, m.signature, {}).has_value()) << m.name;
  }
  EXPECT_TRUE(fake.callStatic("normalevent", methods::kNormalEvent.signature,
                              {std::string("Reward_Ads")}).has_value());
  fake.setAnswer("getreward", false);  // answering brings a method back
  EXPECT_FALSE(std::get<bool>(*fake.callStatic("getreward", "()Z", {})));
}

TEST(FakeHost, ReactionsRunAfterTheCallIsRecorded) {
  FakeHost fake;
  fake.onCall("showreward", [](FakeHost& f) {
    const FakeHost::Call* last = f.lastCall();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->name, "showreward");
    f.queueStatus(status::kVideoFinished);
  });
  EXPECT_FALSE(fake.hasPendingStatus());
  fake.callStatic("showreward", "()V", {});
  EXPECT_EQ(fake.takeStatus(), (std::vector<int>{1}));
  EXPECT_TRUE(fake.takeStatus().empty());
}

}  // namespace
}  // namespace host

// The game's calls reach the host by exact name, JNI signature and arguments; a method the host
// lacks is skipped and its caller gets the default it relies on.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/shell/host/BridgeFixture.h"

namespace hostbridge::test {
namespace {

using host::HostArg;

struct Row {
  const char* what;
  std::function<void()> call;
  const char* name;
  const char* signature;
  std::vector<HostArg> args;
};

std::vector<Row> everyOperation() {
  using S = std::string;
  return {
      {"checklang", [] { checklang(); }, "checklang", "()I", {}},
      {"getuptime", [] { getuptime(); }, "getuptime", "()I", {}},
      {"getbanner", [] { getbanner(); }, "getbanner", "()I", {}},
      {"showbanner", [] { showbanner(); }, "showbanner", "()V", {}},
      {"hidebanner", [] { hidebanner(); }, "hidebanner", "()V", {}},
      {"getchaye", [] { getchaye(); }, "getchaye", "()Z", {}},
      {"showchaye", [] { showchaye(); }, "showchaye", "()V", {}},
      {"getreward", [] { getreward(); }, "getreward", "()Z", {}},
      {"showreward", [] { showreward(); }, "showreward", "()V", {}},
      {"normalevent", [] { normalevent("Reward_Ads"); }, "normalevent",
       "(Ljava/lang/String;)V", {S("Reward_Ads")}},
      {"cs1event", [] { cs1event("Level_Finish", "40", "Level"); }, "cs1event",
       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
       {S("Level_Finish"), S("40"), S("Level")}},
      {"cs2event", [] { cs2event("CallHint", "Coin", "Category", "10", "Number"); }, "cs2event",
       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
       "Ljava/lang/String;)V",
       {S("CallHint"), S("Coin"), S("Category"), S("10"), S("Number")}},
      {"openstore", [] { openstore("com.example.other"); }, "openstore",
       "(Ljava/lang/String;)V", {S("com.example.other")}},
      {"poprate", [] { poprate(3); }, "poprate", "(I)V", {3}},
      {"callShareText", [] { callShareText(4); }, "callShareText", "(I)V", {4}},
      {"callShare", [] { callShare("/data/screenshot.png", 17, 2); }, "callShare",
       "(Ljava/lang/String;II)V", {S("/data/screenshot.png"), 17, 2}},
  };
}

TEST_F(BridgeTest, EveryOperationCallsItsMethodByNameSignatureAndArguments) {
  for (const Row& row : everyOperation()) {
    SCOPED_TRACE(row.what);
    fake.clearCalls();
    row.call();
    ASSERT_EQ(fake.calls().size(), 1u);
    const auto& c = fake.calls()[0];
    EXPECT_EQ(c.name, row.name);
    EXPECT_EQ(c.signature, row.signature);
    EXPECT_EQ(c.args, row.args);
    EXPECT_TRUE(c.found);
  }
}

TEST_F(BridgeTest, HostAnswersPassThrough) {
  fake.setAnswer("checklang", 3);
  fake.setAnswer("getuptime", 123456);
  fake.setAnswer("getbanner", 0);
  fake.setAnswer("getchaye", false);
  fake.setAnswer("getreward", false);
  EXPECT_EQ(checklang(), 3);
  EXPECT_EQ(getuptime(), 123456);
  // A real "not ready" is not ready, whatever the caller's rule for a missing method.
  EXPECT_EQ(getbanner(IfMissing::Ready), 0);
  EXPECT_FALSE(getchaye(IfMissing::Ready));
  EXPECT_FALSE(getreward(IfMissing::Ready));
  fake.setAnswer("getreward", true);
  EXPECT_TRUE(getreward(IfMissing::NotReady));
}

// What each query answers when the method is missing: the table the callers rely on.
void expectMissingDefaults() {
  EXPECT_EQ(checklang(), 1);  // English
  EXPECT_EQ(getuptime(), 0);
  EXPECT_EQ(getbanner(), 1);  // the ad hook counts a missing query as ready
  EXPECT_TRUE(getchaye());
  EXPECT_TRUE(getreward());
  EXPECT_EQ(getbanner(IfMissing::NotReady), 0);  // the offer buttons' own rule
  EXPECT_FALSE(getchaye(IfMissing::NotReady));
  EXPECT_FALSE(getreward(IfMissing::NotReady));
}

TEST_F(BridgeTest, MissingMethodsAreSkippedWithTheirDefaults) {
  for (const host::Method& m : host::methods::kAll) fake.removeMethod(m.name);
  for (const Row& row : everyOperation()) row.call();  // nothing happens, nothing breaks
  for (const auto& c : fake.calls()) EXPECT_FALSE(c.found) << c.name;
  expectMissingDefaults();
}

TEST_F(BridgeTest, NoHostInstalledCountsAsEveryMethodMissing) {
  setHost(nullptr);
  for (const Row& row : everyOperation()) row.call();
  expectMissingDefaults();
  EXPECT_TRUE(fake.calls().empty());
  pumpStatus();  // no host, nothing to deliver
  EXPECT_TRUE(delivered.empty());
}

// The local date comes from the host installed (a fake one says none until told), and none
// without a host; showreward says whether a video can play at all.
TEST_F(BridgeTest, TodayAndWhetherAVideoCanPlayComeFromTheHost) {
  EXPECT_EQ(today(), std::nullopt);
  fake.setToday(host::CalendarDate{2024, 2, 29});
  EXPECT_EQ(today(), (host::CalendarDate{2024, 2, 29}));
  EXPECT_TRUE(showreward());
  fake.removeMethod("showreward");
  EXPECT_FALSE(showreward());
  setHost(nullptr);
  EXPECT_EQ(today(), std::nullopt);
  EXPECT_FALSE(showreward());
}

TEST_F(BridgeTest, EachCallLooksTheMethodUpAfresh) {
  EXPECT_EQ(checklang(), 1);
  fake.setAnswer("checklang", 2);
  EXPECT_EQ(checklang(), 2);
  fake.removeMethod("checklang");
  EXPECT_EQ(checklang(), 1);
  EXPECT_EQ(fake.countCalls("checklang"), 3u);
}

TEST_F(BridgeTest, AnAnswerOfTheWrongTypeCountsAsMissing) {
  fake.setAnswer("getreward", 0);          // an int where "()Z" answers a boolean
  fake.setAnswer("checklang", true);       // a boolean where "()I" answers an int
  EXPECT_TRUE(getreward(IfMissing::Ready));
  EXPECT_FALSE(getreward(IfMissing::NotReady));
  EXPECT_EQ(checklang(), 1);
}

TEST_F(BridgeTest, AHostWithoutAdsStillLogsAndShares) {
  fake.removeAdMethods();
  showreward();
  showchaye();
  normalevent("Reward_Ads");
  callShareText(1);
  EXPECT_FALSE(fake.callsTo("showreward").at(0).found);
  EXPECT_FALSE(fake.callsTo("showchaye").at(0).found);
  EXPECT_TRUE(fake.callsTo("normalevent").at(0).found);
  EXPECT_TRUE(fake.callsTo("callShareText").at(0).found);
}

TEST_F(BridgeTest, NoVideoReadyMeansNoVideoWhateverTheMissingRule) {
  fake.setAnswer("getreward", false);
  EXPECT_FALSE(getreward(IfMissing::Ready));
  EXPECT_FALSE(getreward(IfMissing::NotReady));
}

}  // namespace
}  // namespace hostbridge::test

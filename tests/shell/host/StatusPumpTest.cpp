// "getstatus" reaches the game only when the game's thread pumps the host's queue, in the order
// the host reported, on a frame of the game's own loop.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/headless/HeadlessRunner.h"
#include "tests/shell/host/BridgeFixture.h"

namespace hostbridge::test {
namespace {

TEST_F(BridgeTest, StatusWaitsForThePumpAndArrivesInOrder) {
  fake.queueStatus(2);
  fake.queueStatus(1);
  fake.queueStatus(3);
  EXPECT_TRUE(delivered.empty());
  EXPECT_TRUE(fake.hasPendingStatus());
  pumpStatus();
  EXPECT_EQ(delivered, (std::vector<int>{2, 1, 3}));
  pumpStatus();  // each value is delivered once
  EXPECT_EQ(delivered.size(), 3u);
}

TEST_F(BridgeTest, StatusReportedDuringDeliveryWaitsForTheNextPump) {
  // A handler whose reaction makes the host report again (a video shown from a status).
  setStatusHandler([this](int s) {
    delivered.push_back(s);
    if (s == 2) fake.queueStatus(1);
  });
  fake.queueStatus(2);
  pumpStatus();
  EXPECT_EQ(delivered, (std::vector<int>{2}));
  pumpStatus();
  EXPECT_EQ(delivered, (std::vector<int>{2, 1}));
}

TEST_F(BridgeTest, HandlerMayReplaceItselfWhileItRuns) {
  std::vector<int> second;
  setStatusHandler([&second](int s) {
    setStatusHandler([&second](int t) { second.push_back(t * 10); });
    second.push_back(s);
  });
  fake.queueStatus(1);
  fake.queueStatus(2);
  pumpStatus();
  EXPECT_EQ(second, (std::vector<int>{1, 20}));
}

TEST_F(BridgeTest, WithoutAHandlerStatusIsDropped) {
  setStatusHandler({});
  fake.queueStatus(1);
  pumpStatus();
  EXPECT_FALSE(fake.hasPendingStatus());
  getstatus(7);  // any value, no handler: nothing
}

TEST_F(BridgeTest, ScheduledPumpDeliversOnTheNextFrameOnly) {
  qe::HeadlessRunner runner;
  runner.runWithScene(qe::Scene::create());
  schedulePump(runner.director().getScheduler());
  runner.runFrames(3);
  fake.queueStatus(1);
  fake.queueStatus(2);
  EXPECT_TRUE(delivered.empty());  // nothing between frames
  runner.runFrames(1);
  EXPECT_EQ(delivered, (std::vector<int>{1, 2}));

  unschedulePump(runner.director().getScheduler());
  fake.queueStatus(3);
  runner.runFrames(2);
  EXPECT_EQ(delivered.size(), 2u);
}

}  // namespace
}  // namespace hostbridge::test

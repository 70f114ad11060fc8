// The time-mode clock on the scene: its last second, the alarms, the stop at a win, the time
// bonus by puzzle, the count-up of added time and the return from the background.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/MenuItem.h"
#include "tests/timemode/scene/TimeGame.h"
#include "timemode/clock/ClockRules.h"

namespace {

using timetest::TimeGame;
namespace keys = settings::keys;

// The clock counts ticks, 60 to a second and one taken per frame, so the frame counts here stand
// for exact clock values. Time up is handled on the frame after the clock reaches 0, and isStart()
// stays true until then.
TEST(TimeClock, TheLastSecondsTickWithAlarmsAndZeroShowsForOneFrame) {
  TimeGame g;
  g.start();
  g.host.setAnswer(host::methods::kGetReward, false);
  // One tick above five full seconds: the first frame takes 301 to 300, so the sounds at 5 fall
  // after `since`, and 300 more frames end exactly at 0.
  g.tm().clock = 5 * 60 + 1;
  const double since = g.runner.now();
  g.runner.runFrames(1);
  EXPECT_EQ(g.clockText(), "00:05:00");
  g.runner.runFrames(5 * 60);
  EXPECT_EQ(g.clockText(), "00:00:00");
  EXPECT_EQ(g.count("timeup.mp3", since), 0);
  const std::vector<double> ticks = g.playedAt("ticks.mp3", since);
  const std::vector<double> alarms = g.playedAt("alarm.mp3", since);
  ASSERT_EQ(ticks.size(), 6u);  // 5, 4, 3, 2, 1 and 0 seconds left
  ASSERT_EQ(alarms.size(), 5u);  // not at 0
  // The tick without an alarm is the last one, so the shorter list can be matched index by index
  // from the start.
  for (std::size_t i = 0; i < alarms.size(); ++i) EXPECT_DOUBLE_EQ(alarms[i], ticks[i]);
  EXPECT_TRUE(g.isStart());

  g.runner.runFrames(1);  // time up is the next frame's
  EXPECT_EQ(g.count("timeup.mp3", since), 1);
  EXPECT_FALSE(g.isStart());
  EXPECT_EQ(g.clockText(), "00:00:00");
}

TEST(TimeClock, AWinStopsTheClockSoLittleTimeLeftCannotRunOutBeforeTheBonus) {
  TimeGame g;
  g.start();
  // 20 ticks last a third of a second, less than the 0.6 s from the win to the bonus, so a clock
  // still running after the win would reach 0 first. It is set just before the winning swipe so
  // that the earlier swipes use none of it.
  const double win = g.solve([&] { g.tm().clock = 20; });
  const int atWin = g.tm().clock;
  EXPECT_GT(atWin, 0);
  g.runner.runUntil(win + 0.58);
  EXPECT_EQ(g.tm().clock, atWin);
  EXPECT_EQ(g.count("timeup.mp3", win), 0);
  g.runner.runUntil(win + 0.65);
  EXPECT_EQ(g.tm().clock, atWin + 20 * 60);
  g.runner.runUntil(win + 0.6 + 3.6);
  EXPECT_LT(g.tm().clock, atWin + 20 * 60);  // running again after the bonus
  EXPECT_EQ(g.count("timeup.mp3", win), 0);
  EXPECT_FALSE(g.hasNode("timemenu"));
  EXPECT_EQ(g.scene->calls.showtimewin, 0);
  EXPECT_EQ(g.tm().counter, 2);
}

TEST(TimeClock, EachSolvedPuzzleAddsTheBonusOfItsNumber) {
  struct Case {
    int solved;  // the puzzle counter at the win
    int seconds;
  };
  // Puzzle 5 is followed by 6 in the same game; 16 is set before its win.
  const Case cases[] = {{5, 20}, {6, 15}, {16, 8}};
  TimeGame g;
  g.start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.solved);
    // The bonus depends on the counter at the win, before it moves on: at 16 it is 8 s, which adds
    // 8 * 60 = 480 ticks.
    g.tm().counter = c.solved;
    const double win = g.solve();
    const int atWin = g.tm().clock;
    g.runner.runUntil(win + 0.65);
    EXPECT_EQ(g.tm().clock, atWin + c.seconds * 60);
    EXPECT_EQ(g.count("getcoin.mp3", win), 1);
    EXPECT_TRUE(g.runner.isTextVisible("+" + std::to_string(c.seconds)));
    // This waits past both the next puzzle's cards (2.45 s after the bonus) and the clock's hold
    // (3.5 s), so the next round wins a board that is in play.
    g.runner.runUntil(win + 0.6 + 3.6);
    ASSERT_EQ(g.tm().counter, c.solved + 1);
    ASSERT_TRUE(g.isStart());
  }
}

TEST(TimeClock, AddedTimeCountsUpInTenStepsAndTheClockWaitsThreeAndAHalfSeconds) {
  TimeGame g;
  g.start();
  g.tm().clock = 600;
  const double since = g.runner.now();
  g.scene->addtime(20);
  EXPECT_EQ(g.tm().clock, 1800);
  // The clock itself jumps at once, 600 + 20 * 60 = 1800, while its label climbs by 120 every 0.2
  // s: 720 at step 0, 1800 at step 9, 1.8 s in.
  for (int i = 0; i < 10; ++i) {
    g.runner.runUntil(since + 0.2 * i + 0.01);
    EXPECT_EQ(g.clockText(), timeclock::clockText(600 + 120 * (i + 1))) << "step " << i;
  }
  EXPECT_EQ(g.clockText(), "00:30:00");
  EXPECT_EQ(g.count("ticks.mp3", since), 10);
  g.runner.runUntil(since + 3.45);
  EXPECT_EQ(g.tm().clock, 1800);
  EXPECT_EQ(g.clockText(), "00:30:00");
  g.runner.runUntil(since + 3.6);
  EXPECT_LT(g.tm().clock, 1800);
  EXPECT_EQ(g.enciphered(keys::kStoppedGame), keys::kGameRunning);
}

TEST(TimeClock, TheReturnFromTheBackgroundMakesTheSamePuzzleNumberAndKeepsTheTime) {
  TimeGame g;
  g.start();
  g.tm().counter = 3;
  // Writing the counter does not touch the label, so both are set to 3; the last check then shows
  // that the redo leaves the label at the same number.
  g.scene->screens.levelLabel->setString("3");
  // Five ticks above a full second, because the background mark is looked at when a full second is
  // reached: five frames bring 1805 to 1800.
  g.tm().clock = 30 * 60 + 5;
  g.scene->setIntegerForKey(keys::kStoppedGame, keys::kGameInBackground);
  g.runner.runFrames(5);  // the full second notices
  const double noticed = g.runner.now();
  EXPECT_EQ(g.tm().clock, 30 * 60);
  EXPECT_FALSE(g.isStart());
  EXPECT_FALSE(g.scene->screens.home->isEnabled());
  EXPECT_FALSE(g.scene->screens.regame->isEnabled());
  EXPECT_EQ(g.enciphered(keys::kStoppedGame), keys::kGameRunning);

  g.runner.runUntil(noticed + 0.1 + 2.45 + 0.05);
  EXPECT_EQ(g.tm().counter, 3);
  EXPECT_TRUE(g.isStart());
  EXPECT_TRUE(g.scene->screens.home->isEnabled());
  EXPECT_EQ(g.tm().clock, 30 * 60);
  // The new cards are in play from about 2.55 s, yet the clock holds until 3 s after the return,
  // so the redo costs the player no time.
  g.runner.runUntil(noticed + 2.95);
  EXPECT_EQ(g.tm().clock, 30 * 60);
  g.runner.runUntil(noticed + 3.1);
  EXPECT_LT(g.tm().clock, 30 * 60);
  g.runner.advance(0.6);
  EXPECT_EQ(g.scene->screens.levelLabel->getString(), "3");
}

}  // namespace

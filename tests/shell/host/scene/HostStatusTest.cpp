// The host's "getstatus" call back on the whole game: it arrives on the game's thread at the
// next frame, brings the music back after an ad, and hands a played video to the reward step.

#include <gtest/gtest.h>

#include "tests/board/scene/GameFixture.h"
#include "host/FakeHost.h"
#include "shell/host/HostBridge.h"

namespace {

class HostStatusTest : public boardtest::GameTest {
 protected:
  HostStatusTest() { hostbridge::setHost(&host); }
  ~HostStatusTest() override { hostbridge::setHost(nullptr); }

  // The music volume the game set last at or after `since`, or -1 when it set none.
  float lastMusicVolumeSince(double since) const {
    const auto& changes = runner.backend().volumeChanges();
    for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
      if (it->time < since) break;
      if (it->kind == qe::HeadlessBackend::SoundKind::Music) return it->volume;
    }
    return -1;
  }

  host::FakeHost host;
};

TEST_F(HostStatusTest, AValueArrivesAtTheNextFrameNotBefore) {
  scene->economy.pendingReward = 2;
  host.queueStatus(1);
  EXPECT_EQ(scene->calls.callreward, 0);
  runner.runFrames(1);
  EXPECT_EQ(scene->calls.callreward, 1);
  EXPECT_EQ(scene->calls.lastReward, 2);
}

TEST_F(HostStatusTest, EachStatusDoesWhatItSays) {
  struct Case {
    int status;
    bool muted;
    bool resultPending;
    float musicVolume;  // -1: left alone
    int rewards;
    int results;
  };
  const Case cases[] = {
      {1, false, false, 0.8f, 1, 0},  // a video played: music back, reward paid
      {1, true, false, -1, 1, 0},     // sound off: the music stays silent, the reward is paid
      {2, false, true, 0.8f, 0, 1},   // an ad closed while the results wait: they open too
      {2, false, false, 0.8f, 0, 0},  // an ad closed: only the music
      {3, false, true, 0.8f, 0, 1},   // the ad before the time-mode results: they open
      {3, false, false, 0.8f, 0, 0},  // no results waiting: only the music
      {7, false, true, -1, 0, 0},     // anything else: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "status " << c.status << (c.muted ? " muted" : ""));
    setMuted(c.muted);
    scene->timeMode.resultPending = c.resultPending;
    scene->calls = {};
    runner.runFrames(1);
    const double since = runner.now();
    host.queueStatus(c.status);
    runner.runFrames(1);
    EXPECT_FLOAT_EQ(lastMusicVolumeSince(since), c.musicVolume);
    EXPECT_EQ(scene->calls.callreward, c.rewards);
    EXPECT_EQ(scene->calls.showtimewin, c.results);
    if (c.results > 0) {
      EXPECT_FALSE(scene->timeMode.resultPending);
    }
  }
}

}  // namespace

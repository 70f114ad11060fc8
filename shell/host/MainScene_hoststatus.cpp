// The host's call back: an ad has closed or a rewarded video has played.

#include "app/MainScene.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "shell/SoundGate.h"
#include "shell/host/HostBridge.h"
#include "shell/host/HostStatus.h"

namespace {
// The music comes back at this volume once a full-screen ad is gone.
constexpr float kMusicAfterAd = 0.8f;

void restoreMusic() {
  if (!soundgate::muted()) {
    qe::Director::getInstance()->getAudioEngine().setBackgroundMusicVolume(kMusicAfterAd);
  }
}
}  // namespace

void MainScene::listenToHost() {
  // Calls from the host reach the game on its own thread: the bridge drains the host's queue
  // once a frame and hands each value here.
  hostbridge::setStatusHandler([](int status) {
    if (MainScene* main = MainScene::getMain()) main->getstatus(status);
  });
  hostbridge::schedulePump(qe::Director::getInstance()->getScheduler());
}

void MainScene::getstatus(int status) {
  switch (static_cast<HostStatus>(status)) {
    case HostStatus::VideoPlayed:  // pay what the video was for
      restoreMusic();
      callreward(getrewardnumber());
      break;
    case HostStatus::AdClosed:  // a video closed before its end pays nothing later
    case HostStatus::ResultAdClosed:  // the time-mode results may be waiting for it
      restoreMusic();
      dropReward();
      // The results open whichever close the host reports for the ad before them.
      if (gettimemodelose()) {
        settimemodelose(false);
        showtimewin();
      }
      break;
  }
}

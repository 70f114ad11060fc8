// The host's call back: an ad has closed or a rewarded video has played.

#include "app/MainScene.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "shell/SoundGate.h"
#include "shell/host/HostBridge.h"
#include "shell/host/HostStatus.h"

namespace {
// The music comes back at the volume it had before the ad (0.8, a level's, when unknown).
constexpr float kMusicAfterAd = 0.8f;

void restoreMusic(MusicState& music) {
  const float volume = music.volumeBeforeAd > 0 ? music.volumeBeforeAd : kMusicAfterAd;
  music.volumeBeforeAd = -1;
  if (!soundgate::muted()) {
    qe::Director::getInstance()->getAudioEngine().setBackgroundMusicVolume(volume);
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
      restoreMusic(music);
      callreward(getrewardnumber());
      break;
    case HostStatus::AdClosed:  // a video closed before its end pays nothing later
    case HostStatus::ResultAdClosed:  // the time-mode results may be waiting for it
      restoreMusic(music);
      dropReward();
      // The results open whichever close the host reports for the ad before them.
      if (gettimemodelose()) {
        settimemodelose(false);
        showtimewin();
      }
      break;
  }
}

// When the game asks the host for ads: the banner of a level (and the layout room it needs),
// interstitials between levels and before the time-mode results, and rewarded videos.

#include "app/MainScene.h"
#include "app/Tags.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "levels/ScreenValue.h"
#include "levels/flow/FlowSupport.h"
#include "shell/ads/AdKind.h"
#include "shell/host/HostBridge.h"
#include "shell/settings/SavedKeys.h"

namespace {

using flowsupport::after;

constexpr int kBannerFromClear = 10;   // "CLEARLEVEL" needed for a banner at level start
constexpr int kPollFromLevel = 11;     // the poll shows banners from this level on
constexpr int kInterstitialFromClear = 16;
constexpr int kTimeGamesPerAd = 2;
constexpr float kPollInterval = 2;
constexpr char kBannerPoll[] = "bannerpoll";

// Silences the music for a full-screen ad, remembering the volume it had.
void muteMusic(MusicState& music) {
  qe::AudioEngine& audio = qe::Director::getInstance()->getAudioEngine();
  const float now = audio.getBackgroundMusicVolume();
  if (now > 0) music.volumeBeforeAd = now;  // a second ad keeps the volume before the first
  audio.setBackgroundMusicVolume(0);
}

}  // namespace

void MainScene::showads(int kind) {
  const float w = layout.visibleSize.width;
  const float h = layout.visibleSize.height;
  const float m = static_cast<float>(layout.margin);
  switch (static_cast<AdKind>(kind)) {
    case AdKind::Banner: {
      const bool ready = hostbridge::getbanner(hostbridge::IfMissing::Ready) == 1;
      const bool guided =
          getIntegerForKey(settings::keys::kIsYindaoOver) == settings::keys::kYindaoOverMarker;
      float plates = h - 200 - m;
      float goal = h - 200 - m;
      const bool now = ready && guided && flowsupport::clearLevel() >= kBannerFromClear;
      if (now) {
        plates = h - (layout.tallScreen ? 400 : 250) - m;
        goal = h - (layout.tallScreen ? 450 : 300) - m;
      }
      if (screens.levelPlate) screens.levelPlate->setPosition(-150, plates);
      if (screens.iqPlate) screens.iqPlate->setPosition(w + 150, plates);
      if (screens.goalDisplay) screens.goalDisplay->setPosition(w / 2, goal);
      stopbannerpoll();
      if (now) {
        after(*this, 2, [this] {
          if (flow.screen == screenvalue::kInLevel) hostbridge::showbanner();
        }, tags::kBannerShow);
      } else {
        schedule([this](float dt) { checkbanner(dt); }, kBannerPoll, kPollInterval);
      }
      break;
    }
    case AdKind::Interstitial: {
      if (!hostbridge::getchaye(hostbridge::IfMissing::Ready)) return;
      if (flowsupport::clearLevel() < kInterstitialFromClear) return;
      const int needed = board.level <= 80 ? 5 : 4;
      if (getIntegerForKey(settings::keys::kGamePlay) < needed) return;
      muteMusic(music);
      hostbridge::showchaye();
      setIntegerForKey(settings::keys::kGamePlay, 0);
      logflurry("Interstitial_Ads");
      break;
    }
    case AdKind::RewardedVideo:
      // A video that cannot play pays nothing: the offer that asked for it is told at once,
      // or a screen waiting for it would wait for good.
      if (!hostbridge::getreward(hostbridge::IfMissing::Ready)) {
        dropReward();
        return;
      }
      // Only a video that plays silences the music: one the host cannot play never reports
      // its end, so nothing would bring the music back.
      if (hostbridge::showreward()) {
        muteMusic(music);
      } else {
        rewardWithoutVideo();
      }
      logflurry("Reward_Ads");
      break;
    case AdKind::ResultInterstitial:
      if (!hostbridge::getchaye(hostbridge::IfMissing::Ready) ||
          timeMode.gamesSinceAd < kTimeGamesPerAd) {
        showtimewin();
        return;
      }
      // A host that cannot show it never reports its close: the results open at once.
      if (!hostbridge::showchaye()) {
        showtimewin();
        return;
      }
      muteMusic(music);
      timeMode.gamesSinceAd = 0;
      settimemodelose(true);
      logflurry("Interstitial_Ads");
      break;
  }
}

void MainScene::checkbanner(float /*dt*/) {
  if (flow.screen != screenvalue::kInLevel) {  // left the level: no banner waits any more
    stopbannerpoll();
    return;
  }
  if (hostbridge::getbanner(hostbridge::IfMissing::Ready) != 1) return;
  if (getIntegerForKey(settings::keys::kIsYindaoOver) != settings::keys::kYindaoOverMarker) return;
  if (board.level < kPollFromLevel) return;
  stopbannerpoll();
  after(*this, 2, [this] {
    if (flow.screen != screenvalue::kInLevel) return;
    const float h = layout.visibleSize.height;
    const float m = static_cast<float>(layout.margin);
    const float drop = layout.tallScreen ? 200.0f : 50.0f;
    if (screens.goalDisplay) {
      screens.goalDisplay->runAction(qe::MoveTo::create(
          0.5f, qe::Vec2(screens.goalDisplay->getPositionX(), h - (layout.tallScreen ? 450 : 300) - m)));
    }
    for (qe::Sprite* plate : {screens.levelPlate.get(), screens.iqPlate.get()}) {
      if (plate) plate->runAction(qe::MoveBy::create(0.5f, qe::Vec2(0, -drop)));
    }
    after(*this, 0.5f, [this] {
      if (flow.screen == screenvalue::kInLevel) hostbridge::showbanner();
    }, tags::kBannerShow);
  }, tags::kBannerShow);
}

void MainScene::stopbannerpoll() {
  unschedule(kBannerPoll);
  stopAllActionsByTag(tags::kBannerShow);
}

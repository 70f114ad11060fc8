// The loading step: the order it builds the screens in, the sounds it loads and starts, the
// first start's defaults written before anything reads them, and the music around an ad.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/daily/DailyPanel.h"
#include "engine/Label.h"
#include "shell/ads/AdKind.h"
#include "shell/host/HostStatus.h"
#include "shell/settings/OffsetCoding.h"
#include "shell/settings/SavedKeys.h"
#include "tests/shell/menu/TitleFixture.h"

namespace {

using titletest::Title;

std::size_t firstLoad(const std::vector<std::string>& loads, const std::string& name) {
  return static_cast<std::size_t>(std::find(loads.begin(), loads.end(), name) - loads.begin());
}

TEST(Loading, BuildsTheScreensInItsOrder) {
  Title s;
  const std::vector<std::string>& loads = s.runner.backend().texturesLoaded();
  // One picture of each step, in the order the steps run.
  const std::vector<std::string> order = {
      "timemodewin.png",  // the time-mode result pictures
      "backc.png",        // the background
      "menumb.png",       // the menu button
      "levelnum.png",     // the level HUD
      "goalnum.png",      // the goal display
      "menubuttonb.png",  // the title buttons
      "star1.png",        // level select's star counter
      "menu4.png",        // the level buttons
      "home.png",         // the remaining HUD buttons
      "hintb1.png",       // the hint panel
      "win.png",          // the win panel
  };
  for (const std::string& name : order) {
    ASSERT_LT(firstLoad(loads, name), loads.size()) << name << " was never loaded";
  }
  for (std::size_t i = 1; i < order.size(); ++i) {
    EXPECT_LT(firstLoad(loads, order[i - 1]), firstLoad(loads, order[i]))
        << order[i - 1] << " before " << order[i];
  }
  // The decoration backgrounds are built after the menu background, in drawing order, but
  // their large pictures wait until one is shown.
  const auto& children = s.scene->getChildren();
  const auto at = [&children](const qe::Node* n) {
    return std::find_if(children.begin(), children.end(),
                        [n](const qe::Ptr<qe::Node>& c) { return c.get() == n; }) -
           children.begin();
  };
  EXPECT_LT(at(s.scene->screens.background.get()),
            at(s.scene->screens.decorationBackgrounds[0].get()));
  EXPECT_LT(at(s.scene->screens.decorationBackgrounds[7].get()), at(s.scene->mainMenu.bar.get()));
  EXPECT_EQ(s.scene->screens.decorationBackgrounds[3]->getName(), "backc3.png");
  EXPECT_EQ(firstLoad(loads, "backc3.png"), loads.size());
}

TEST(Loading, PreloadsTheSoundsAndStartsTheTitleMusicAtItsVolume) {
  struct Case {
    bool muted;
    float music, effects;
  };
  for (const Case c : {Case{false, 0.65f, 1}, Case{true, 0, 0}}) {
    SCOPED_TRACE(c.muted ? "sound off" : "sound on");
    Title s({1080, 1920}, [&c](qe::SettingsStore& store) {
      flowtest::player(0)(store);
      store.setBool(settings::keys::kVol, c.muted);
    });
    const qe::HeadlessBackend& b = s.runner.backend();
    const std::vector<std::string>& pre = b.preloaded();
    for (const char* effect : {"pop.mp3", "popout.mp3", "paper2.mp3", "flap1.mp3", "camera.mp3",
                               "ticks.mp3", "test1.mp3"}) {
      EXPECT_NE(std::find(pre.begin(), pre.end(), effect), pre.end()) << effect;
    }
    EXPECT_EQ(std::find(pre.begin(), pre.end(), "popout2.mp3"), pre.end());
    EXPECT_EQ(b.currentMusic(), "test1.mp3");
    EXPECT_TRUE(b.musicLooping());
    EXPECT_FLOAT_EQ(b.musicVolume(), c.music);
    EXPECT_FLOAT_EQ(b.effectsVolume(), c.effects);
  }
}

TEST(Loading, TheFirstStartsDefaultsAreThereBeforeAnyScreenReadsThem) {
  Title s({1080, 1920}, [](qe::SettingsStore&) {});  // nothing saved yet
  EXPECT_EQ(s.scene->gethint(), 0);  // "HINTSS" read back as 0 coins, not an undefined code
  EXPECT_EQ(s.scene->screens.iqLabel->getString(), "0");
  EXPECT_EQ(settings::getEncipheredInt(&s.store, settings::keys::kFirstGame), 1);
  s.runner.advance(1);
  EXPECT_TRUE(s.titles().button(TitleButtons::kClassic)->isEnabled());  // no bonus is due
  EXPECT_FALSE(s.scene->daily.panel && s.scene->daily.panel->isOpen());  // the check ran: none due
}

TEST(Loading, AfterAnAdTheMusicReturnsToTheVolumeItHadBefore) {
  // On the title screen a coin-store video, in a level an interstitial-like video.
  Title s({1080, 1920}, flowtest::player(20));
  s.runner.advance(1);
  const qe::HeadlessBackend& b = s.runner.backend();
  s.scene->setpendingreward(4);
  s.scene->showads(static_cast<int>(AdKind::RewardedVideo));
  EXPECT_FLOAT_EQ(b.musicVolume(), 0);
  s.host.queueStatus(static_cast<int>(HostStatus::VideoPlayed));
  s.runner.advance(0.1);
  EXPECT_FLOAT_EQ(b.musicVolume(), 0.65f);

  s.scene->flow.screen = 1;
  s.scene->level(11);
  s.runner.advance(2.5);
  ASSERT_FLOAT_EQ(b.musicVolume(), 0.8f);
  s.scene->showads(static_cast<int>(AdKind::RewardedVideo));
  EXPECT_FLOAT_EQ(b.musicVolume(), 0);
  s.host.queueStatus(static_cast<int>(HostStatus::AdClosed));
  s.runner.advance(0.1);
  EXPECT_FLOAT_EQ(b.musicVolume(), 0.8f);
}

TEST(Loading, AVideoTheHostCannotPlayLeavesTheMusicOn) {
  Title s({1080, 1920}, flowtest::player(20));
  s.runner.advance(1);
  s.host.removeMethod("showreward");
  s.scene->setpendingreward(4);
  s.scene->showads(static_cast<int>(AdKind::RewardedVideo));
  s.runner.advance(0.1);
  EXPECT_FLOAT_EQ(s.runner.backend().musicVolume(), 0.65f);
}

}  // namespace

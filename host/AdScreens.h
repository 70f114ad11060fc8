#pragma once
// The desktop host's simulated ads, drawn with the engine's nodes on top of the running scene
// so the player really sees them:
// - a banner strip across the top of the visible area (the game moves its goal display and
//   plates down to make room there);
// - an interstitial: a full-screen sheet with a countdown, then a close button;
// - a rewarded video: a full-screen sheet counting down while it "plays", a skip button
//   throughout and a close button once it has played.
// A full-screen ad swallows every touch, so nothing under it can be pressed. Closing one tells
// the owner which "getstatus" value to report.

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/Types.h"

namespace qe {
class Node;
class Label;
}  // namespace qe

namespace host {

class AdScreens {
 public:
  static constexpr int kBannerZ = 1000000;
  static constexpr int kFullScreenZ = 1000001;
  static constexpr float kBannerHeight = 150;
  // Names of the nodes, for tests and for finding them in a running scene.
  static constexpr const char* kBannerName = "ad.banner";
  static constexpr const char* kFullScreenName = "ad.fullscreen";
  static constexpr const char* kCountdownName = "ad.countdown";
  static constexpr const char* kCloseName = "ad.close";
  static constexpr const char* kSkipName = "ad.skip";
  // What the countdown turns into when it ends.
  static constexpr const char* kCanCloseText = "Tap the close button";
  static constexpr const char* kRewardEarnedText = "Reward earned";

  struct Timing {
    int interstitialSeconds = 3;  // before its close button appears
    int videoSeconds = 5;         // how long the video plays
  };
  // `closed(status)` runs when the player closes a full-screen ad.
  AdScreens(Timing timing, std::function<void(int)> closed, std::ostream& out);
  ~AdScreens();  // takes its nodes off the scene
  AdScreens(const AdScreens&) = delete;
  AdScreens& operator=(const AdScreens&) = delete;

  // Each returns false when there is no running scene to show it on.
  bool showBanner();
  void hideBanner();
  bool isBannerShown() const;

  // `closeStatus` is reported when the player closes it.
  bool showInterstitial(int closeStatus);
  // Reports `playedStatus` when closed after playing to the end, `skippedStatus` when skipped.
  bool showVideo(int playedStatus, int skippedStatus);
  bool isFullScreenShown() const;

  // What a player does to the ad on screen (scripted play): the video plays to its end and is
  // closed, the close button is pressed, the video's skip button is pressed. Each returns
  // false, changing nothing, when no ad on screen has that button.
  bool finishVideo();
  bool pressClose();
  bool pressSkip();

 private:
  bool pressButton(const char* name);

  qe::Ptr<qe::Node> makeFullScreen(const std::string& title, const std::string& body);
  void addCloseButton(qe::Node& sheet, int status, bool visible);
  void close(int status);

  Timing timing_;
  std::function<void(int)> closed_;
  std::ostream& out_;
  std::weak_ptr<qe::Node> banner_;
  std::weak_ptr<qe::Node> fullScreen_;
  std::function<void()> finishVideo_;  // ends the video on screen at once; empty when none
};

}  // namespace host

#pragma once
// The host activity on a desktop: every operation the game calls, done for real here.
// - "checklang": the locale's language (LC_ALL, LC_MESSAGES, LANG) or the forced one;
// - "getuptime": seconds of the monotonic clock (which counts from boot), or the forced value;
// - the local date: the system's, or the forced day;
// - ads: drawn on top of the running scene (host/AdScreens.h); the rewarded video reports
//   "getstatus" 1 when closed after playing (2 when skipped), an interstitial 2 when closed;
// - analytics: one JSON line per event appended to "analytics.jsonl" in the data folder;
// - "openstore", "poprate": print what a phone would open;
// - shares: the shared text (and the image's path) written to "share.json" in the data
//   folder, and printed.
// No operation ever runs a shell or another program.
//
// Which interstitial it is the host cannot tell from "showchaye" alone. A time-mode game runs
// from the game's "Play_TimeMode" event to its "TimeModeRank" event; an interstitial closed in
// that window reports 3, which the game reads as 2 plus "open the pending time-mode result".
// A 3 where 2 would do changes nothing, so the guess errs on the harmless side.
//
// Construct it once the director exists or later; it looks the director up at each call.

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/Activity.h"
#include "host/AdScreens.h"
#include "host/DesktopHostOptions.h"
#include "host/HostRecords.h"

namespace host {

class DesktopHost : public Activity {
 public:
  static constexpr const char* kAnalyticsFile = "analytics.jsonl";
  static constexpr const char* kShareFile = "share.json";

  explicit DesktopHost(DesktopHostOptions options = {}, std::ostream& out = std::cout);

  std::optional<HostValue> callStatic(std::string_view name, std::string_view signature,
                                      const std::vector<HostArg>& args) override;

  std::optional<CalendarDate> localToday() const override;

  const DesktopHostOptions& options() const { return options_; }
  // The player's hand on the simulated ad on screen (scripted play); false when no ad on
  // screen has that button.
  bool finishVideo() { return ads_.finishVideo(); }
  bool pressAdClose() { return ads_.pressClose(); }
  bool pressAdSkip() { return ads_.pressSkip(); }

  // The folder analytics and shares go to (empty when there is none yet).
  std::filesystem::path dataFolder() const;

 protected:
  // Where an analytics line and a share end up, once printed: the desktop writes them to the
  // data folder; the browser's host keeps them in the page.
  virtual void recordEvent(const std::string& line);
  virtual void deliverShare(const std::string& json, const std::string& shared,
                            const std::string& image);

 private:
  std::optional<HostValue> dispatch(std::string_view name, const std::vector<HostArg>& args);
  std::optional<HostValue> dispatchAd(std::string_view name);
  int checklang() const;
  int getbanner() const;
  void showchaye();
  void showreward();
  void logEvent(const std::string& event, const EventParams& params);
  void share(const std::string& json, const std::string& shared, const std::string& image = {});

  DesktopHostOptions options_;
  std::ostream& out_;
  AdScreens ads_;
  std::chrono::steady_clock::time_point start_;
  bool timeGameRunning_ = false;
};

// Seconds of the monotonic clock, clamped to the range of an int.
int monotonicSeconds();

}  // namespace host

// The daily bonus: the check at every start, the guard against a clock set back, the panel
// that pays the day of the five-day cycle, and the video that pays it once more.

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "economy/RewardKind.h"
#include "economy/daily/DailyCalendar.h"
#include "economy/daily/DailyPanel.h"
#include "levels/flow/FlowSupport.h"
#include "shell/SoundGate.h"
#include "shell/ads/AdKind.h"
#include "shell/host/HostBridge.h"
#include "shell/settings/OffsetCoding.h"
#include "shell/settings/SavedKeys.h"

namespace {

namespace keys = settings::keys;
using daily::CalendarDate;
using flowsupport::after;

constexpr int kPanelZ = 15;
constexpr char kVideoPoll[] = "dailyvideopoll";
constexpr float kVideoPollInterval = 0.5f;
constexpr std::int64_t kUptimeNeeded = 1800;  // uptime seconds between two bonuses
constexpr int kCheatsAllowed = 1;
constexpr int kRichUnits = 100;  // 1000 coins: the shop opens by itself once

std::string dayNumber(int kind) { return std::to_string(kind - 5); }

// A count saved offset-coded, where a missing entry (0) reads as none.
int codedCount(MainScene& scene, const char* key, const settings::OffsetCode& code) {
  const int saved = scene.getIntegerForKey(key);
  return saved == 0 ? 0 : code.decode(saved);
}

// Days already collected in this cycle, 0..4; a damaged count starts the cycle again.
int collectedDays(MainScene& scene) {
  const int n = codedCount(scene, keys::kLianxuDaily, settings::kDailyStreakCode);
  return n >= 0 && n < daily::kCycleDays ? n : 0;
}

// "TYEAR", "TMON" and "TDAY" all 0: no bonus was ever granted.
bool neverGranted(MainScene& scene) {
  return scene.getIntegerForKey(keys::kTYear) == 0 && scene.getIntegerForKey(keys::kTMon) == 0 &&
         scene.getIntegerForKey(keys::kTDay) == 0;
}

}  // namespace

bool MainScene::uptimeover10min() {
  if (codedCount(*this, keys::kCheater, settings::kCheaterCode) > kCheatsAllowed) return false;
  const std::int64_t now = hostbridge::getuptime();
  const std::int64_t saved = getIntegerForKey(keys::kSystemUptime);
  if (neverGranted(*this)) {
    setIntegerForKey(keys::kSystemUptime, static_cast<int>(now));
    return true;
  }
  // A count below the saved one: the device has restarted since the last bonus.
  if (now < saved) return true;
  return now - saved >= kUptimeNeeded;
}

std::string MainScene::getToday() {
  const std::optional<CalendarDate> today = hostbridge::today();
  return today ? daily::dateText(*today) : std::string();
}

int MainScene::comparedate() {
  const std::optional<CalendarDate> today = hostbridge::today();
  if (!today) return static_cast<int>(daily::DayOrder::Same);
  const CalendarDate last{getIntegerForKey(keys::kLYear), getIntegerForKey(keys::kLMon),
                          getIntegerForKey(keys::kLDay)};
  const daily::DayOrder order = daily::compareDays(*today, last);
  if (order == daily::DayOrder::Earlier) {
    const int cheats = codedCount(*this, keys::kCheater, settings::kCheaterCode);
    setIntegerForKey(keys::kCheater, settings::kCheaterCode.encode(cheats + 1));
  }
  return static_cast<int>(order);
}

void MainScene::setTomorrow() {
  const std::optional<CalendarDate> today = hostbridge::today();
  if (!today) return;
  setIntegerForKey(keys::kLYear, today->year);
  setIntegerForKey(keys::kLMon, today->month);
  setIntegerForKey(keys::kLDay, today->day);
  const CalendarDate next = daily::nextDay(*today);
  setIntegerForKey(keys::kTYear, next.year);
  setIntegerForKey(keys::kTMon, next.month);
  setIntegerForKey(keys::kTDay, next.day);
  setStringForKey(keys::kTomorrow, daily::dateText(next));
}

void MainScene::checkdaily() {
  // A device that cannot tell the date gets no bonus: there is no day to count.
  if (hostbridge::today() && uptimeover10min()) {
    if (neverGranted(*this)) {
      setIntegerForKey(keys::kLianxuDaily, settings::kDailyStreakCode.encode(0));
      setIntegerForKey(keys::kCheater, settings::kCheaterCode.encode(0));
      showdaily();
      return;
    }
    if (getToday() == getStringForKey(keys::kTomorrow)) {
      showdaily();  // the cycle goes on
      return;
    }
    switch (static_cast<daily::DayOrder>(comparedate())) {
      case daily::DayOrder::Earlier: setTomorrow(); break;  // the clock went back
      case daily::DayOrder::Same: break;
      case daily::DayOrder::Later:  // a day was missed: the cycle starts again
        setIntegerForKey(keys::kLianxuDaily, settings::kDailyStreakCode.encode(0));
        showdaily();
        return;
    }
  }
  callbutton(3);
  callmodebutton(3);
  if (gethint() >= kRichUnits && getIntegerForKey(keys::kIsZsOpened) != keys::kZsOpenedMarker) {
    callzs();
    setIntegerForKey(keys::kIsZsOpened, keys::kZsOpenedMarker);
  }
}

void MainScene::showdaily() {
  if (!daily.panel) {
    DailyPanel::Handlers handlers;
    handlers.doubleCoins = [this] { calldoublecoin(); };
    handlers.skip = [this] { quitdaily(); };
    daily.panel = DailyPanel::create(
        qe::Vec2(layout.visibleSize.width / 2, layout.visibleSize.height / 2), std::move(handlers));
    addChild(daily.panel, kPanelZ);
  }
  if (daily.panel->isOpen()) return;
  daily.granted = false;
  daily.doubled = false;
  daily.panel->open(language.index, gethint() * 10, collectedDays(*this));
  setTitlePanelOpen(true);  // the menu bar and title buttons under it wait
  const bool ready = hostbridge::getreward(hostbridge::IfMissing::NotReady);
  daily.panel->setVideoLook(ready);
  if (!ready) {
    schedule([this](float dt) { upcheckgetdaily(dt); }, kVideoPoll, kVideoPollInterval);
  }
  after(*daily.panel, 1, [this] { callgetdaily(); }, tags::kDailyStep);
}

void MainScene::callgetdaily() {
  DailyPanel* panel = daily.panel.get();
  if (panel == nullptr || !panel->isOpen() || panel->isClosing() || daily.granted) return;
  daily.granted = true;
  panel->enableButtons(false, false);
  const int day = collectedDays(*this) + 1;
  const int kind = day + 5;
  panel->stamp(day);
  // The coins first, then the day: a game killed in between keeps its coins and may pay the
  // day again, but never records a day it did not pay.
  sethint(daily::dayUnits(day));
  showaddcoin(kind, true);
  daily.pendingDailyKind = kind;
  const int collected = day == daily::kCycleDays ? 0 : day;
  setIntegerForKey(keys::kLianxuDaily, settings::kDailyStreakCode.encode(collected));
  setTomorrow();
  setIntegerForKey(keys::kSystemUptime, hostbridge::getuptime());
  after(*panel, 2.5f, [this] {
    if (daily.panel && daily.panel->isOpen() && !daily.panel->isClosing()) {
      daily.panel->enableButtons(true, true);
    }
  }, tags::kDailyStep);
}

void MainScene::upcheckgetdaily(float /*dt*/) {
  if (!hostbridge::getreward(hostbridge::IfMissing::NotReady)) return;
  unschedule(kVideoPoll);
  if (daily.panel) daily.panel->setVideoLook(true);
}

void MainScene::calldoublecoin() {
  DailyPanel* panel = daily.panel.get();
  if (panel == nullptr || !panel->isOpen() || panel->isClosing() || daily.doubled ||
      daily.pendingDailyKind == 0) {
    return;
  }
  if (!hostbridge::getreward(hostbridge::IfMissing::Ready)) {
    soundgate::playEffect("popout2.mp3");
    return;
  }
  soundgate::playEffect("pop.mp3");
  panel->enableButtons(false, false);
  daily.doubled = true;  // before the request: a video that cannot play gives it up at once
  setpendingreward(static_cast<int>(RewardKind::DailyDouble));
  showads(static_cast<int>(AdKind::RewardedVideo));
  logflurry("DailyDoubleCoin", "YES", "Clicked", dayNumber(daily.pendingDailyKind), "Days");
}

void MainScene::dailyDoublePaid() {
  const int kind = daily.pendingDailyKind;
  if (kind < 6 || kind > 10 || !daily.doubled) return;
  daily.pendingDailyKind = 0;  // the day pays once more, and only once
  sethint(daily::dayUnits(kind - 5));
  showaddcoin(kind, true);
  if (daily.panel) after(*daily.panel, 3, [this] { quitdaily(); }, tags::kDailyStep);
}

void MainScene::dailyVideoLost() {
  if (!daily.doubled || !daily.panel || !daily.panel->isOpen() || daily.panel->isClosing()) return;
  daily.doubled = false;
  daily.panel->enableButtons(false, true);  // the player can still close the panel
}

void MainScene::quitdaily() {
  DailyPanel* panel = daily.panel.get();
  if (panel == nullptr || !panel->isOpen() || panel->isClosing()) return;
  if (daily.doubled) {
    daily.doubled = false;
  } else {
    logflurry("DailyDoubleCoin", "NO", "Clicked", dayNumber(daily.pendingDailyKind), "Days");
  }
  soundgate::playEffect("popout.mp3");
  unschedule(kVideoPoll);
  panel->stopAllActionsByTag(tags::kDailyStep);
  panel->close([this] {
    setTitlePanelOpen(false);
    callbutton(3);
    callmodebutton(3);
  });
}

void MainScene::putDailyAside() {
  DailyPanel* panel = daily.panel.get();
  if (panel == nullptr || !panel->isOpen() || daily.granted) return;
  unschedule(kVideoPoll);
  panel->stopAllActionsByTag(tags::kDailyStep);
  panel->dismiss();
  setTitlePanelOpen(false);
}

#pragma once
// The game started on a chosen day with the device up for a chosen time: what the daily bonus
// reads at every start. Later starts are the check at start run again.

#include <optional>
#include <string>
#include <utility>

#include "economy/daily/DailyCalendar.h"
#include "economy/daily/DailyPanel.h"
#include "host/CalendarDate.h"
#include "host/Methods.h"
#include "shell/settings/OffsetCoding.h"
#include "tests/levels/flow/FlowRunner.h"

namespace economytest {

using host::CalendarDate;

class EconomyRunner : public flowtest::FlowRunner {
 public:
  // `today` empty: the device cannot tell the date.
  template <class Prepare>
  EconomyRunner(std::optional<CalendarDate> today, int uptime, Prepare prepare)
      : FlowRunner([this, today, uptime, prepare](qe::SettingsStore& s) {
          host.setToday(today);
          host.setAnswer(host::methods::kGetUptime, uptime);
          prepare(s);
        }) {}

  // The game started again on `today` after `uptime` seconds of the device.
  void startAgain(CalendarDate today, int uptime) {
    host.setToday(today);
    host.setAnswer(host::methods::kGetUptime, uptime);
    scene->checkdaily();
  }

  bool dailyOpen() const { return scene->daily.panel && scene->daily.panel->isOpen(); }
  DailyPanel& panel() const { return *scene->daily.panel; }
  // Skip pressed once the buttons woke; returns when the panel has gone.
  void skipDaily() {
    scene->quitdaily();
    runner.advance(0.7);
  }
  // A start that opens the panel, its grant and its skip: the coin units the day paid.
  int collectDay(CalendarDate today, int uptime) {
    const int before = coins();
    startAgain(today, uptime);
    if (!dailyOpen()) return 0;
    runner.advance(3.6);
    skipDaily();
    return coins() - before;
  }

  int collected() {
    return settings::kDailyStreakCode.decode(enciphered(settings::keys::kLianxuDaily));
  }
  int cheats() { return settings::kCheaterCode.decode(enciphered(settings::keys::kCheater)); }
  std::string tomorrow() {
    return settings::getEncipheredText(&store, settings::keys::kTomorrow);
  }
};

// A player who collected a bonus on `last`, `collected` days into the cycle, with the device
// up `uptime` seconds then, and `units` coin units; "CHEATER" is left as it was never written.
inline auto grantedOn(CalendarDate last, int collected, int uptime, int units = 0) {
  return [=](qe::SettingsStore& s) {
    flowtest::player(0, units)(s);
    namespace k = settings::keys;
    settings::setEncipheredInt(&s, k::kLYear, last.year);
    settings::setEncipheredInt(&s, k::kLMon, last.month);
    settings::setEncipheredInt(&s, k::kLDay, last.day);
    const CalendarDate next = daily::nextDay(last);
    settings::setEncipheredInt(&s, k::kTYear, next.year);
    settings::setEncipheredInt(&s, k::kTMon, next.month);
    settings::setEncipheredInt(&s, k::kTDay, next.day);
    settings::setEncipheredText(&s, k::kTomorrow, daily::dateText(next));
    settings::setEncipheredInt(&s, k::kLianxuDaily, settings::kDailyStreakCode.encode(collected));
    settings::setEncipheredInt(&s, k::kSystemUptime, uptime);
  };
}

}  // namespace economytest

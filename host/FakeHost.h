#pragma once
// A scriptable host for tests: it records every call the game makes (name, signature,
// arguments, time), answers what the test chose, can lack any method, and queues "getstatus"
// values that reach the game only when the game's thread collects them.
//
// Out of the box it has every method the game calls (host/Methods.h) with friendly answers:
// "checklang" 1, "getuptime" 0, every ad ready. Its local date is unknown until a test sets
// one, so the daily bonus stays out of tests that are not about it.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/Activity.h"
#include "host/Methods.h"

namespace host {

class FakeHost : public Activity {
 public:
  struct Call {
    std::string name;
    std::string signature;
    std::vector<HostArg> args;
    double time = 0;
    bool found = false;  // false: the host lacked the method and the call did nothing
  };

  FakeHost();

  std::optional<HostValue> callStatic(std::string_view name, std::string_view signature,
                                      const std::vector<HostArg>& args) override;

  std::optional<CalendarDate> localToday() const override { return today_; }

  // --- Scripting ---
  void setToday(std::optional<CalendarDate> today) { today_ = today; }
  // The answer of a method the host has (adds it when it is unknown).
  void setAnswer(const Method& method, HostValue answer);
  void setAnswer(std::string_view name, HostValue answer);  // a method of host/Methods.h
  void removeMethod(std::string_view name);                 // the host lacks it from now on
  void removeAdMethods();
  // Runs after a call to `name` is recorded (e.g. "showreward" queues status 1).
  void onCall(std::string_view name, std::function<void(FakeHost&)> reaction);
  // Queues a "getstatus" value, as the phone's host does when an ad closes.
  void queueStatus(int status) { reportStatus(status); }
  // Where call times come from (the headless runner's clock in scene tests).
  void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

  // --- What the game did ---
  const std::vector<Call>& calls() const { return calls_; }
  std::vector<Call> callsTo(std::string_view name) const;
  std::size_t countCalls(std::string_view name) const;
  const Call* lastCall() const { return calls_.empty() ? nullptr : &calls_.back(); }
  void clearCalls() { calls_.clear(); }

 private:
  struct Entry {
    std::string signature;
    HostValue answer;
  };
  std::map<std::string, Entry, std::less<>> methods_;
  std::map<std::string, std::function<void(FakeHost&)>, std::less<>> reactions_;
  std::vector<Call> calls_;
  std::function<double()> clock_;
  std::optional<CalendarDate> today_;
};

// Argument access for test assertions (throws std::bad_variant_access on a wrong type).
inline const std::string& textArg(const FakeHost::Call& call, std::size_t i) {
  return std::get<std::string>(call.args.at(i));
}

}  // namespace host

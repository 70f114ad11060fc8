/*
 * Turns the game's requests into static method calls on the host and brings the host's status
 * codes back. Method calls go through one helper that gives nothing while no host is set, and the
 * queries replace a missing answer with a default. Status codes are polled: a scheduled pump takes
 * them from the host and hands them one by one to a single handler.
 */
#include "shell/host/HostBridge.h"

#include <utility>
#include <variant>
#include <vector>

#include "engine/Scheduler.h"
#include "host/Activity.h"
#include "host/Methods.h"

namespace hostbridge {

namespace {

// Borrowed, not owned: nothing here deletes it, so it must stay alive until setHost replaces it or
// clears it with null.
host::Activity* g_host = nullptr;
std::function<void(int)> g_statusHandler;
const char* const kPumpKey = "hostbridge.pump";
int g_pumpTarget = 0;  // the scheduler names the pump by this address

std::optional<host::HostValue> call(const host::Method& m, std::vector<host::HostArg> args = {}) {
  if (!g_host) return std::nullopt;
  return g_host->callStatic(m.name, m.signature, args);
}

// An int answer; a host that answers with the wrong type counts as lacking the method.
std::optional<int> callInt(const host::Method& m) {
  const auto v = call(m);
  if (!v) return std::nullopt;
  if (const int* i = std::get_if<int>(&*v)) return *i;
  return std::nullopt;
}

// An empty result differs from false: false is the host's own answer, and value_or in the callers
// keeps it.
std::optional<bool> callBool(const host::Method& m) {
  const auto v = call(m);
  if (!v) return std::nullopt;
  if (const bool* b = std::get_if<bool>(&*v)) return *b;
  return std::nullopt;
}

bool counted(IfMissing ifMissing) { return ifMissing == IfMissing::Ready; }

}  // namespace

void setHost(host::Activity* activity) { g_host = activity; }

int checklang() { return callInt(host::methods::kCheckLang).value_or(1); }
int getuptime() { return callInt(host::methods::kGetUptime).value_or(0); }
std::optional<host::CalendarDate> today() {
  if (!g_host) return std::nullopt;
  return g_host->localToday();
}

int getbanner(IfMissing ifMissing) {
  // The default stands in only for a missing answer: a host that answers 0 gives 0 even with
  // IfMissing::Ready.
  return callInt(host::methods::kGetBanner).value_or(counted(ifMissing) ? 1 : 0);
}
void showbanner() { call(host::methods::kShowBanner); }
void hidebanner() { call(host::methods::kHideBanner); }
bool getchaye(IfMissing ifMissing) {
  return callBool(host::methods::kGetChaye).value_or(counted(ifMissing));
}
// True means that the call gave some result; what it holds is not looked at. On false, showads
// opens the time-mode results at once.
bool showchaye() { return call(host::methods::kShowChaye).has_value(); }
bool getreward(IfMissing ifMissing) {
  return callBool(host::methods::kGetReward).value_or(counted(ifMissing));
}
bool showreward() { return call(host::methods::kShowReward).has_value(); }

void normalevent(const std::string& event) { call(host::methods::kNormalEvent, {event}); }
void cs1event(const std::string& event, const std::string& value, const std::string& name) {
  call(host::methods::kCs1Event, {event, value, name});
}
void cs2event(const std::string& event, const std::string& value1, const std::string& name1,
              const std::string& value2, const std::string& name2) {
  call(host::methods::kCs2Event, {event, value1, name1, value2, name2});
}

void openstore(const std::string& storeId) { call(host::methods::kOpenStore, {storeId}); }
void poprate(int lang) { call(host::methods::kPopRate, {lang}); }
void callShareText(int lang) { call(host::methods::kCallShareText, {lang}); }
void callShare(const std::string& imagePath, int counter, int lang) {
  call(host::methods::kCallShare, {imagePath, counter, lang});
}

void setStatusHandler(std::function<void(int)> handler) { g_statusHandler = std::move(handler); }

void getstatus(int status) {
  // A copy: the handler may replace itself while it runs.
  const auto handler = g_statusHandler;
  // Without a handler the status is dropped; it is not kept for one set later.
  if (handler) handler(status);
}

void pumpStatus() {
  if (!g_host) return;
  // The handler is looked up again for each status, so one that replaces itself on the first
  // leaves the second to its successor.
  for (int status : g_host->takeStatus()) getstatus(status);
}

void schedulePump(qe::Scheduler& scheduler) {
  // The callback captures nothing and reads the host at each run, so the pump can stay scheduled
  // while the host is changed or cleared.
  scheduler.schedule([](float) { pumpStatus(); }, &g_pumpTarget, 0, qe::Scheduler::kRepeatForever,
                     0, false, kPumpKey);
}

// Key and target must be the same pair that schedulePump used, as together they name the entry to
// remove.
void unschedulePump(qe::Scheduler& scheduler) { scheduler.unschedule(kPumpKey, &g_pumpTarget); }

}  // namespace hostbridge

#pragma once
// The game's side of the host activity: one function per host operation with the game's own
// types. Each call looks the method up afresh; a method the host lacks is skipped silently and
// the function answers the default its callers expect. With no host installed every method
// counts as missing.
//
// The host's one call back, "getstatus", arrives through the host's queue: pumpStatus(), run
// from the game's frame loop, hands each queued value to getstatus() in order, so the game is
// only ever entered on its own thread.

#include <functional>
#include <optional>
#include <string>

#include "host/CalendarDate.h"

namespace host {
class Activity;
}
namespace qe {
class Scheduler;
}

namespace hostbridge {

// Installs the host (once, at start-up; nullptr = a host with no methods at all). The bridge
// does not own it.
void setHost(host::Activity* activity);

// --- Language and time ---
// The device language 1..4 (1 English, 2 Simplified Chinese, 3 Japanese, 4 Traditional
// Chinese), as the host answered it; 1 when the host cannot tell.
int checklang();
// The host's steadily growing uptime count; 0 when the host has none.
int getuptime();
// Today on the device's local calendar; nullopt when it cannot be told (no host installed).
std::optional<host::CalendarDate> today();

// --- Ads ---
// How a readiness question counts when the host lacks the method. The ad hook counts it as
// ready (and the show request that follows is skipped); some offer buttons count it as not.
enum class IfMissing { Ready, NotReady };
// 1 when a banner is ready.
int getbanner(IfMissing ifMissing = IfMissing::Ready);
void showbanner();
void hidebanner();
bool getchaye(IfMissing ifMissing = IfMissing::Ready);  // an interstitial is ready
// Shows the interstitial; false when the host lacks the method (no close will be reported).
bool showchaye();
bool getreward(IfMissing ifMissing = IfMissing::Ready);  // a rewarded video is ready
// Plays the video; its completion comes back as "getstatus" 1. False when the host lacks the
// method: no video plays and nothing will come back.
bool showreward();

// --- Analytics ---
void normalevent(const std::string& event);
void cs1event(const std::string& event, const std::string& value, const std::string& name);
void cs2event(const std::string& event, const std::string& value1, const std::string& name1,
              const std::string& value2, const std::string& name2);

// --- Store, rating, sharing (language 1..4) ---
void openstore(const std::string& storeId);
void poprate(int lang);
void callShareText(int lang);
void callShare(const std::string& imagePath, int counter, int lang);

// --- The host's call back ---
// The game's handler of "getstatus" (MainScene registers its own; empty = none).
void setStatusHandler(std::function<void(int)> handler);
// The native entry: forwards `status` to the handler. Runs on the game's thread only.
void getstatus(int status);
// Delivers every status the host has queued, oldest first. Values the handler causes the host
// to queue wait for the next pump, so one pump always ends.
void pumpStatus();
// Runs pumpStatus() every frame on `scheduler` (the director's), from now on.
void schedulePump(qe::Scheduler& scheduler);
void unschedulePump(qe::Scheduler& scheduler);

}  // namespace hostbridge

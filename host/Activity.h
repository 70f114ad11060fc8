#pragma once
// The host activity as the game sees it: static methods called by name and JNI-style
// signature, and one call back into the game ("getstatus") that the host queues and the game's
// own thread collects.
//
// Arguments and answers use the three JNI types the game needs: "I" (int), "Z" (boolean) and
// "Ljava/lang/String;" (UTF-8 text). A method returning "V" answers std::monostate.

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/CalendarDate.h"

namespace host {

using HostArg = std::variant<int, bool, std::string>;
using HostValue = std::variant<std::monostate, int, bool>;

class Activity {
 public:
  virtual ~Activity() = default;
  Activity() = default;
  Activity(const Activity&) = delete;
  Activity& operator=(const Activity&) = delete;

  // Calls the host's static method `name` with JNI `signature`. nullopt when the host has no
  // method of that name and signature (the game then skips it silently).
  virtual std::optional<HostValue> callStatic(std::string_view name, std::string_view signature,
                                              const std::vector<HostArg>& args) = 0;

  // The "getstatus" values reported since the last call, oldest first. Only the game's thread
  // calls this (from its frame loop), so the game is never entered from anywhere else.
  std::vector<int> takeStatus();

  bool hasPendingStatus() const;

  // Today on the device's local calendar (the system library's, not a host method): the
  // system's local date unless a host says otherwise; nullopt when it cannot tell.
  virtual std::optional<CalendarDate> localToday() const { return systemLocalDate(); }

 protected:
  // Queues a "getstatus" value for the game. Safe from any thread: a real phone host hears
  // from its ad network on the network's own thread.
  void reportStatus(int status);

 private:
  mutable std::mutex statusMutex_;
  std::vector<int> pendingStatus_;
};

}  // namespace host

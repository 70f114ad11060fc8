/*
 * Keeps the queue of status values under one mutex, so that one thread can report while another
 * collects.
 */
#include "host/Activity.h"

#include <utility>

namespace host {

std::vector<int> Activity::takeStatus() {
  std::lock_guard<std::mutex> lock(statusMutex_);
  // Taken and emptied under one lock, so no status is lost or delivered twice.
  return std::exchange(pendingStatus_, {});
}

bool Activity::hasPendingStatus() const {
  std::lock_guard<std::mutex> lock(statusMutex_);
  return !pendingStatus_.empty();
}

void Activity::reportStatus(int status) {
  std::lock_guard<std::mutex> lock(statusMutex_);
  pendingStatus_.push_back(status);
}

}  // namespace host

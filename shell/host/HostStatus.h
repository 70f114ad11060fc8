#pragma once
// What the host's call back ("getstatus") reports.

enum class HostStatus : int {
  VideoPlayed = 1,     // a rewarded video played to its end: pay its reward
  AdClosed = 2,        // an ad closed
  ResultAdClosed = 3,  // the ad shown before the time-mode results closed
};

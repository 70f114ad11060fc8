#pragma once
// The JSON records the desktop host writes: analytics lines ("analytics.jsonl") and shares
// ("share.json"). Each is one line, valid JSON and valid UTF-8 whatever text the game passes,
// and safe to print on a terminal as well.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

// One analytics record (no trailing newline):
// {"time":"2026-12-23T12:00:00Z","event":"CallHint","params":{"Category":"Coin","Number":"5"}}
// Parameters keep the game's order; "params" is {} for an event without any.
using EventParams = std::vector<std::pair<std::string, std::string>>;
std::string analyticsLine(std::string_view utcTime, std::string_view event,
                          const EventParams& params);

// A shared text: {"time":...,"language":2,"text":...}.
std::string shareTextRecord(std::string_view utcTime, int language, std::string_view text);
// A shared screenshot: {"time":...,"language":2,"counter":13,"text":...,"image":...}.
std::string shareImageRecord(std::string_view utcTime, int language, int counter,
                             std::string_view text, std::string_view image);

// The time as "YYYY-MM-DDThh:mm:ssZ" (UTC) for seconds since the Unix epoch.
std::string utcTimestamp(long long unixSeconds);

}  // namespace host

#pragma once
// JSON text for the analytics log and for printing what the host would do: strings quoted and
// escaped so that no text the game passes can break a line, a record or the terminal.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

// `text` as a JSON string literal, quotes included. Quote and backslash are escaped, control
// characters (U+0000..U+001F, U+007F..U+009F) written as \n, \t ... or \u00XX, U+2028/U+2029 as \u
// escapes, and bytes that are not UTF-8 become U+FFFD, so the result is always valid UTF-8.
std::string jsonString(std::string_view text);

// One analytics record as a single line (no trailing newline):
// {"time":"2026-12-23T12:00:00Z","event":"CallHint","params":{"Category":"Coin","Number":"5"}}
// Parameters keep the game's order; "params" is {} for an event without any.
using EventParams = std::vector<std::pair<std::string, std::string>>;
std::string analyticsLine(std::string_view utcTime, std::string_view event,
                          const EventParams& params);

// The time as "YYYY-MM-DDThh:mm:ssZ" (UTC) for seconds since the Unix epoch.
std::string utcTimestamp(long long unixSeconds);

}  // namespace host

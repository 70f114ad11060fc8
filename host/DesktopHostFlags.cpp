/*
 * Lists the desktop host's options with their help lines and applies them one at a time to a
 * DesktopHostOptions. Each value is parsed into a local and checked before it is stored, which is
 * how a bad value leaves the options as they were. The parsers only say yes or no;
 * applyDesktopHostFlag adds the message.
 */
#include "host/DesktopHostFlags.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "host/CalendarDate.h"
#include "host/LocaleLanguage.h"

namespace host {

namespace {

// These limits are also spelled out in the error messages, and 600 in the help lines, so they must
// change together.
constexpr int kMaxAdSeconds = 600;
constexpr double kMaxBannerDelay = 86400;

// The whole text must be a number: "12s" stops at 's' and fails, though `out` may already hold 12.
// Overflow fails too.
bool parseInt(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

bool parseSeconds(std::string_view text, double& out) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, out);
  // from_chars accepts "inf" and "nan", which isfinite refuses.
  return ec == std::errc() && p == end && std::isfinite(out);
#else
  // The browser build's C++ library parses no floating point with from_chars. strtod takes
  // more than from_chars does (spaces, '+', hex): those are refused first.
  const std::string copy(text);
  // The minus sign is let through, so "-1" parses here and is refused by the caller's range check.
  // A huge value such as 1e999 becomes infinite and fails below.
  if (copy.empty() || copy.find_first_not_of("0123456789.-eE") != std::string::npos) return false;
  char* end = nullptr;
  out = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() + copy.size() && std::isfinite(out);
#endif
}

std::string bad(std::string_view name, std::string_view value, std::string_view wanted) {
  std::string e(name);
  e.append(" wants ").append(wanted).append(", not '").append(value).append("'");
  return e;
}

}  // namespace

const std::vector<HostFlag>& desktopHostFlags() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<HostFlag> flags = {
      {"--no-ads", "", "the host has no ads at all (every ad method missing)"},
      {"--no-video", "", "no rewarded video is ever ready"},
      {"--no-interstitial", "", "no interstitial ad is ever ready"},
      {"--no-banner", "", "no banner ad is ever ready"},
      {"--banner-delay", "SECONDS", "the banner ad becomes ready this long after start"},
      {"--video-seconds", "N", "a rewarded video plays for N seconds (0..600, default 5)"},
      {"--interstitial-seconds", "N",
       "an interstitial can be closed after N seconds (0..600, default 3)"},
      {"--today", "YYYY-MM-DD", "the game's local date today (default: the system's)"},
      {"--uptime", "SECONDS", "the device uptime the game reads (default: since boot)"},
  };
  return flags;
}

std::string applyDesktopHostFlag(DesktopHostOptions& options, std::string_view name,
                                 std::string_view value) {
  // Flags without a value ignore whatever `value` holds.
  if (name == "--no-ads") {
    options.ads = false;
  } else if (name == "--no-video") {
    options.videoReady = false;
  } else if (name == "--no-interstitial") {
    options.interstitialReady = false;
  } else if (name == "--no-banner") {
    options.bannerReady = false;
  } else if (name == "--banner-delay") {
    double s = 0;
    if (!parseSeconds(value, s) || s < 0 || s > kMaxBannerDelay) {
      return bad(name, value, "a number of seconds from 0 to 86400");
    }
    options.bannerDelaySeconds = s;
  } else if (name == "--video-seconds" || name == "--interstitial-seconds") {
    int n = 0;
    if (!parseInt(value, n) || n < 0 || n > kMaxAdSeconds) {
      return bad(name, value, "a whole number of seconds from 0 to 600");
    }
    (name == "--video-seconds" ? options.videoSeconds : options.interstitialSeconds) = n;
  } else if (name == "--today") {
    const std::optional<CalendarDate> day = parseCalendarDate(value);
    if (!day) return bad(name, value, "a date of the calendar as YYYY-MM-DD");
    options.today = day;
  } else if (name == "--uptime") {
    int n = 0;
    // No range check follows, so the minus must be refused here: "-5" would otherwise be stored.
    // 2147483648 overflows an int and fails in parseInt.
    if (value.empty() || value.front() == '-' || !parseInt(value, n)) {
      return bad(name, value, "a whole number of seconds from 0 to 2147483647");
    }
    options.uptimeSeconds = n;
  } else {
    std::string e("unknown host option '");
    e.append(name).append("'");
    return e;
  }
  return {};
}

int languageAnswer(std::string_view language) { return languageFromLocale(language); }

}  // namespace host

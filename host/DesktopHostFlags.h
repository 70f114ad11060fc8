#pragma once
// The qarnel command's flags for the desktop host, described and checked here so the command
// only forwards them:
//   --no-ads                 the host lacks every ad method
//   --no-video               "getreward": no video ready
//   --no-interstitial        "getchaye": no interstitial ready
//   --no-banner              "getbanner": no banner ready
//   --banner-delay SECONDS   the banner is ready only this long after start
//   --video-seconds N        how long a rewarded video plays (0..600)
//   --interstitial-seconds N countdown before an interstitial can be closed (0..600)
//   --today YYYY-MM-DD       the day the game reads as local today
//   --uptime SECONDS         what "getuptime" answers (0..2147483647)

#include <string>
#include <string_view>
#include <vector>

#include "host/DesktopHostOptions.h"

namespace host {

struct HostFlag {
  std::string name;       // "--no-video"
  std::string valueName;  // "SECONDS"; empty for a flag without a value
  std::string help;       // one line for --help
};

const std::vector<HostFlag>& desktopHostFlags();

// Applies one flag (its value empty for a flag without one). Returns an error message, empty
// when the flag and its value are good; a bad value leaves the options unchanged.
std::string applyDesktopHostFlag(DesktopHostOptions& options, std::string_view name,
                                 std::string_view value);

// The "checklang" answer (1..4) for the command's language names "en", "zh", "ja", "zh-tw"
// (any locale name works too); 1 for anything else.
int languageAnswer(std::string_view language);

}  // namespace host

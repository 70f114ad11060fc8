/*
 * Passes analytics lines and shares on to the browser functions, leaving everything else to the
 * desktop host.
 */
#include "host/WebHost.h"

#include <utility>

#include "engine/web/BrowserApi.h"

namespace host {

WebHost::WebHost(DesktopHostOptions options, std::ostream& out)
    : DesktopHost(std::move(options), out) {}

void WebHost::recordEvent(const std::string& line) { qwAnalytics(line.c_str()); }

void WebHost::deliverShare(const std::string&, const std::string& shared,
                           const std::string& image) {
  // An empty image marks a text-only share; the JSON record is not used here.
  if (image.empty()) {
    qwShareText(shared.c_str());
  } else {
    qwShareImage(image.c_str(), shared.c_str());
  }
}

}  // namespace host

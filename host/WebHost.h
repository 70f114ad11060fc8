#pragma once
// The host activity in a browser page: the desktop host's ads, language answer and uptime,
// with analytics kept in the page's console and localStorage ("qarnel.analytics") and shares
// handed to the Web Share API where the browser has it (else the text is copied to the
// clipboard and a screenshot downloaded). Built into the browser version only.

#include <ostream>
#include <string>

#include "host/DesktopHost.h"

namespace host {

class WebHost final : public DesktopHost {
 public:
  explicit WebHost(DesktopHostOptions options, std::ostream& out);

 protected:
  void recordEvent(const std::string& line) override;
  void deliverShare(const std::string& json, const std::string& shared,
                    const std::string& image) override;
};

}  // namespace host

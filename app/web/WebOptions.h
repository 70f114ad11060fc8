#pragma once
// What the page's address asks of the browser version: "?level=N" (1 to 160; without it the
// title screen) and "?lang=" en, cn, ja or tw (default: the browser's language).

#include <string>

namespace web {

struct PageOptions {
  int level = 0;      // 0: the title screen
  int language = 1;   // the host's "checklang" answer, 1..4
  std::string error;  // what was refused, for the page's notice; empty when all was good
};

// `browserLanguage` is the answer for the browser's own language, used unless lang= says.
PageOptions parsePageOptions(const std::string& level, const std::string& lang,
                             int browserLanguage);

}  // namespace web

/*
 * Starts from usable defaults and lets each valid address parameter replace its own; a refused one
 * leaves its default and adds to the error text.
 */
#include "app/web/WebOptions.h"

#include <array>
#include <string_view>

#include "app/LevelLauncher.h"

namespace web {

PageOptions parsePageOptions(const std::string& level, const std::string& lang,
                             int browserLanguage) {
  PageOptions options;
  // A browser answer outside 1 to 4 becomes 1.
  options.language = browserLanguage >= 1 && browserLanguage <= 4 ? browserLanguage : 1;
  if (!level.empty()) {
    levellauncher::Request request;
    const std::string error = levellauncher::parseLevel(level, request);
    if (error.empty()) {
      options.level = request.level;
    } else {
      options.error = "level=" + level + " ignored: it wants a level from 1 to 160";
    }
  }
  if (!lang.empty()) {
    constexpr std::array<std::string_view, 4> kNames{"en", "cn", "ja", "tw"};
    bool known = false;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      if (lang == kNames[i]) {
        // Languages count from 1 in kNames order, so "ja" at index 2 gives 3.
        options.language = static_cast<int>(i) + 1;
        known = true;
      }
    }
    if (!known) {
      // Keeps both messages when level and lang are refused together.
      if (!options.error.empty()) options.error += "; ";
      options.error += "lang=" + lang + " ignored: en, cn, ja or tw";
    }
  }
  return options;
}

}  // namespace web

/*
 * Builds the key names that depend on a level, item or guide number; describeKey matches the same
 * spellings, so a changed format must change there too.
 */
#include "shell/settings/SavedKeys.h"

#include <cstdio>

namespace settings::keys {

std::string levelStarsKey(int level) { return "LEVELSTARS" + std::to_string(level); }

std::string coinLevelKey(int level) { return "ISGOTCOINLEVEL" + std::to_string(level); }

std::string firstCoinGetKey(int level) { return "FIRST" + std::to_string(level) + "COINGET"; }

std::string decorationKey(int category, int item) {
  char name[48] = {};
  // The width is a minimum: category 2, item 3 gives "ZSMENU0203", while item 100 gives a longer
  // name that describeKey does not recognise.
  std::snprintf(name, sizeof name, "ZSMENU%02d%02d", category, item);
  return name;
}

std::string tipShownKey(int level) { return "ISFIRST" + std::to_string(level); }

std::string firstYindaoKey(int guide) { return "FIRSTYINDAO" + std::to_string(guide); }

}  // namespace settings::keys

/*
 * Builds the name by plain appending, so a file path and a storage key both work.
 */
#include "engine/store/DamagedCopyName.h"

namespace qe {

std::string damagedCopyName(std::string_view name, std::time_t when) {
  std::tm parts{};
  gmtime_r(&when, &parts);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
  std::string out(name);
  out += kDamagedCopyMark;
  out += stamp;
  return out;
}

}  // namespace qe

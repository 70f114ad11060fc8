#pragma once
// How a kept copy of damaged settings is named, by every medium alike: the settings' own name,
// ".damaged-", then the time it was kept in UTC ("20261225-173000"), so copies sort by age.

#include <ctime>
#include <string>
#include <string_view>

namespace qe {

inline constexpr std::string_view kDamagedCopyMark = ".damaged-";

// `name` + ".damaged-" + the UTC stamp of `when`: a copy's name before any "-2" that keeps it
// apart from one kept in the same second.
std::string damagedCopyName(std::string_view name, std::time_t when);

}  // namespace qe

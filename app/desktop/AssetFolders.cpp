/*
 * Filters two folder paths fixed at build time down to the existing ones, keeping their order.
 */
#include "app/desktop/AssetFolders.h"

namespace qarnel::desktop {

std::vector<std::filesystem::path> defaultAssetFolders() {
  std::vector<std::filesystem::path> folders;
  for (const char* f : {QARNEL_BUILD_ASSET_DIR, QARNEL_SOURCE_ASSET_DIR}) {
    std::error_code ec;
    // With the error code, a failed lookup skips the folder instead of throwing.
    if (std::filesystem::is_directory(f, ec)) folders.emplace_back(f);
  }
  return folders;
}

}  // namespace qarnel::desktop

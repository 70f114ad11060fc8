#pragma once
// Where the qarnel command looks for the game's images, sounds and fonts.

#include <filesystem>
#include <vector>

namespace qarnel::desktop {

// The build's asset folder (every asset as a flat file), then the source tree's assets folder
// (searched with its subfolders), those that exist.
std::vector<std::filesystem::path> defaultAssetFolders();

}  // namespace qarnel::desktop

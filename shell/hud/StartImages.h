#pragma once
// The pictures a first start loads before its first frame (the loading step, then the daily
// bonus panel a first start opens), in the order the loading step asks for them. The desktop
// backend decodes them on worker threads while it makes its window, so the loading step finds
// them ready; a picture missing here is only decoded later, one here never asked for only
// costs a worker's time (tests/shell/menu/StartImagesTest.cpp keeps the two lists the same).

#include <string>
#include <vector>

namespace startimages {

// The logo's pieces are those of language `lang` (shell/text/Language.h).
std::vector<std::string> firstStartImages(int lang);

}  // namespace startimages

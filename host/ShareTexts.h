#pragma once
// What the desktop host shares for the game, in the four interface languages (1 English,
// 2 Simplified Chinese, 3 Japanese, 4 Traditional Chinese; any other value reads English).

#include <string>

namespace host {

// The game's share text (the share button on the tips book's cover).
std::string shareText(int lang);
// The text shared with a time-mode screenshot; `counter` is the time-mode puzzle counter.
std::string timeModeShareText(int counter, int lang);

}  // namespace host

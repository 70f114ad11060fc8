#pragma once
// `qarnel --level N [--hint 1|2|3]`: opens one level straight away, with its start-up element
// and, if asked, the hint arrows, until the level flow and level select can take the player
// there.

#include <string>
#include <string_view>

class MainScene;

namespace levellauncher {

struct Request {
  int level = 0;     // 0: no level asked for
  int hintMode = 0;  // 0: no arrows; 1, 2 or 3 as a bought hint or a guide sets them
};

// Each checks and keeps one option's value; the answer is an error message, empty when good.
std::string parseLevel(std::string_view value, Request& request);
std::string parseHint(std::string_view value, Request& request);

// Lays level `request.level` out as starting it does (step 0 saved, the board shown, the HUD
// in place) and switches the hint arrows on in the asked mode. Nothing for a level outside
// 1 to 160.
void open(MainScene& scene, const Request& request);

}  // namespace levellauncher

#pragma once
// What the time-mode files share: delayed steps that belong to one time game, the clock
// label, the buttons of a time game.

#include <functional>
#include <string>

#include "engine/Types.h"

class MainScene;
namespace qe {
class Label;
}

namespace timemode {

// Runs `then` on the scene after `seconds`, but only while the same time game goes on: time
// mode still on and no game started, played again or left since. Home drops them all.
void later(MainScene& scene, float seconds, std::function<void()> then);
// The same check for steps running on other nodes.
std::function<bool()> sameGame(const MainScene& scene);

// Where the clock stands: the step label's place.
qe::Vec2 clockAnchor(const MainScene& scene);
// The clock label (tag 369), or nullptr when there is none.
qe::Label* clockLabel(const MainScene& scene);
// A new clock label showing `ticks` replaces the one there (tag 369, z-order 15).
void showClock(MainScene& scene, int ticks);
// A label in "time.ttf", size 100, the text colour.
qe::Ptr<qe::Label> timeLabel(const std::string& text);

// "VOL" false: sound effects play.
bool soundOn();

}  // namespace timemode

#pragma once
// A small scene shown by the qarnel command until the game's screens exist: a few sprites, a
// label, actions and a sound, enough to see the desktop window, touches and swipes at work.

#include <string>

#include "engine/Node.h"

namespace qarnel::desktop {

class DemoScene {
 public:
  // language: "en", "zh", "ja" or "zh-tw" (shown in the caption).
  static qe::Ptr<qe::Scene> createScene(const std::string& language);
};

}  // namespace qarnel::desktop

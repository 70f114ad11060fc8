#pragma once
// How the design area is fitted to the device frame: three layout modes, all shown whole
// (show-all) and scaled uniformly.

#include "engine/Types.h"

struct DesignLayout {
  int mode = 1;             // 1 standard 9:16, 2 taller screens, 3 wider screens
  bool tallScreen = false;  // mode 2 with a design height above 2200
  int designWidth = 1080;
  int designHeight = 1920;
  int margin = 0;           // 0, 15 or 30: added to the height of fixed interface elements
  qe::Size design{1080, 1920};  // the design resolution to set (not truncated)
};

// The layout for a portrait frame of w x h pixels.
DesignLayout chooseDesignLayout(qe::Size frame);

#pragma once
// How the design area fits the device screen, and the stroke being made.

#include "engine/EventListener.h"
#include "engine/Types.h"

struct LayoutState {
  int mode = 0;            // 1 standard 9:16, 2 taller screens, 3 wider screens
  bool tallScreen = false; // design height above 2200
  int designWidth = 0;
  int designHeight = 0;
  int margin = 0;          // 0, 15 or 30: added to the height of fixed interface elements
  qe::Size visibleSize;
  qe::Vec2 visibleOrigin;
};

struct TouchState {
  qe::Ptr<qe::EventListenerTouchOneByOne> swipes;  // the layer's own listener
  qe::Vec2 start;     // where the current stroke began (design units)
  int lastDx = 0;     // the last stroke's delta, truncated
  int lastDy = 0;
};

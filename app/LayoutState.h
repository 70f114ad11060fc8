#pragma once
// How the design area fits the device screen, and the stroke being made.

#include <deque>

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

  // Places are given for the 1080-wide layout; on wider screens that layout stands centred.
  float centredX(float x) const { return visibleOrigin.x + visibleSize.width / 2 + (x - 540); }
};

struct TouchState {
  static constexpr std::size_t kMaxHeldSwipes = 4;
  qe::Ptr<qe::EventListenerTouchOneByOne> swipes;  // the layer's own listener
  qe::Ptr<qe::EventListenerKeyboard> keys;         // the desktop keys
  // Swipe keys pressed while the board was moving, played in order once it stops.
  std::deque<int> heldSwipes;
  qe::Vec2 start;     // where the current stroke began (design units)
  int lastDx = 0;     // the last stroke's delta, truncated
  int lastDy = 0;
};

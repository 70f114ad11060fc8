#pragma once
// Sharing and rating: the buttons that jump when pressed (registered by the screens that
// build them) and the screenshot share in progress.

#include "engine/Types.h"

namespace qe {
class Node;
}

struct ShareState {
  qe::Ptr<qe::Node> menuBarShareIcon;  // the menu bar's fourth icon, which jumps on a text share
  qe::Ptr<qe::Node> rateButton;        // "rate.png" on the tips book's cover
  // From a screenshot share's press until its capture reports: a second press meanwhile is
  // ignored, so one capture and one share go out per picture.
  bool capturing = false;
};

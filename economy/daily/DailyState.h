#pragma once
// The daily bonus while its panel is open.

#include "engine/Types.h"

class DailyPanel;

struct DailyState {
  int pendingDailyKind = 0;  // the coin-reward kind (6..10) the last grant paid; 0 none
  bool doubled = false;      // the doubling video was asked for and has not been given up
  bool granted = false;      // the open panel has paid its day
  qe::Ptr<DailyPanel> panel;  // built at the first bonus
};

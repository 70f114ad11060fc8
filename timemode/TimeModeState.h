#pragma once
// The endless time mode's run.

struct TimeModeState {
  bool active = false;  // the board is a time-mode puzzle
};

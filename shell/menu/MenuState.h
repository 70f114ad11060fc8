#pragma once
// The title screen's menu bar and title buttons: their nodes and where the bar stands.
// (The group-opening guard it also reads is LevelSelectState::groupOpening.)

#include "engine/Types.h"

class MenuBar;
class TitleButtons;

struct MenuState {
  bool busy = false;     // the bar is opening
  bool open = false;     // the bar is open (until its closing has ended)
  bool closing = false;  // the bar is closing
  // A panel over the title screen (daily bonus, decorations, coin store, tips book) holds the
  // bar and the title buttons: neither takes a press while it is open.
  bool panelOpen = false;
  qe::Ptr<MenuBar> bar;
  qe::Ptr<TitleButtons> titles;
};

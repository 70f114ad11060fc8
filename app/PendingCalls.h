#pragma once
// How often some of the scene's operations have been called (and with what): the hand-over
// moments between screens, which tests check at their times. Every operation is built; the
// counts only watch, they change nothing the player sees.

#include <string>
#include <vector>

struct PendingCalls {
  int showwin = 0;
  int addiq = 0;
  int poprate = 0;
  int checktip = 0;
  int callnextlevel = 0;
  // Level select is built; its gestures are still counted so the touch dispatch tests see
  // which one a stroke reached.
  int closestage = 0;
  int callright = 0;
  int callleft = 0;
  std::vector<int> callbutton;      // the kinds, in call order
  std::vector<int> callmodebutton;
  int timemodesuccess = 0;
  int showtimewin = 0;
  int callreward = 0;  // the kind of the last call is in `lastReward`
  int lastReward = 0;
  int calltip = 0;
  int lastTip = 0;
  int showget = 0;
  int showcollect = 0;
  int changeback = 0;
  int lastBack = 0;
  int createRainbow = 0;
  int clearRainbow = 0;
  int hidetimewin = 0;
  int yindao = 0;      // the guide number of the last call is in `lastYindao`
  int lastYindao = 0;
  int clearlogo = 0;
  int createlogo = 0;
  int runlogo = 0;
  std::vector<std::string> analytics;  // events sent to the host, "name[:value:parameter...]"
};

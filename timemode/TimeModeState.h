#pragma once
// The endless time mode's run: the game in progress, its clock and what waits for its end.

#include "board/rules/History.h"
#include "engine/Types.h"

namespace qe {
class Label;
class Sprite;
}  // namespace qe

struct TimeModeState {
  // Where a time game stands. Playing covers the puzzles and the pauses between them; time
  // up lasts from the clock's end (offer, interstitial) until the results show.
  enum class Phase { kOff, kPlaying, kTimeUp, kResults };

  bool active = false;  // time-mode flag: from entering time mode until Home
  bool busy = false;    // entering: a second press of the time-mode button is ignored
  Phase phase = Phase::kOff;
  // Bumped when a game starts, is played again or is left: a delayed step of another game
  // sees a different number and does nothing.
  int session = 0;
  // Bumped by every time bonus: only the latest one counts up the label and resumes the clock.
  int bonusSerial = 0;

  int counter = 1;  // the puzzle counter: the number on the plate, the puzzle in play
  int clock = 0;    // remaining ticks, 60 a second
  bool extraTimeUsed = false;  // the 30 extra seconds were granted in this game
  int storedBest = 0;          // "BESTN" as read when the game started
  // The results wait for the interstitial before them to close ("getstatus" 3).
  bool resultPending = false;
  int gamesSinceAd = 0;  // time games started since the last interstitial

  // The cards of the puzzle in play as they were placed (what Restart goes back to).
  rules::BoardSnapshot puzzleStart;

  // The best plate ("bestnum.png") beside the puzzle plate, built with the first time game.
  qe::Ptr<qe::Sprite> bestPlate;
  qe::Ptr<qe::Label> bestLabel;
};

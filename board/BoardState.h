#pragma once
// What MainScene keeps about the board in play: the board itself (the rules core's), its undo
// history, the card layers that show it, goal and steps.

#include <array>

#include "board/rules/Board.h"
#include "board/rules/History.h"
#include "engine/Types.h"

class CardSprite;

namespace qe {
class Sprite;
class Label;
class MenuItem;
class EventListenerTouchOneByOne;
}  // namespace qe

struct BoardState {
  static constexpr int kMaxSide = 5;
  template <class T>
  using Grid = std::array<std::array<qe::Ptr<T>, kMaxSide>, kMaxSide>;  // [column][row]

  static constexpr int kMoverZ = 13;

  // The board in play: cards, Color Areas and channels, operator slots. It is the one truth:
  // every swipe, after-move step, undo, start-up action and lay-out changes it through the
  // rules core, and the card grid and background layer then show what it holds.
  rules::Board core;
  // Its undo history by step number (after 998 moves the oldest steps are overwritten).
  rules::History history;

  // The layers' size, the same as core's (setxy sets both).
  int columns = 3;
  int rows = 3;
  // The four layers; only the first columns x rows entries are used.
  Grid<CardSprite> cards;        // the cards in play (z 11)
  Grid<CardSprite> ghosts;       // what a destination looked like before a move (z 12)
  Grid<CardSprite> movers;       // the copy that slides from the source cell (z kMoverZ)
  Grid<CardSprite> backgrounds;  // Color Areas and channels (z 14)
  qe::Ptr<CardSprite> extraCard;                  // the Extra Card slot beside the grid
  std::array<qe::Ptr<CardSprite>, 15> palette;    // the first nine are the Selector choices

  int goal = 0;
  int level = 1;
  int step = 0;
  bool moving = false;  // a move is being animated: swipes are ignored
};

// Hint arrows: the stored solutions and whether arrows are wanted.
struct HintState {
  static constexpr int kLevels = 160;
  static constexpr int kMaxMoves = 30;
  std::array<std::array<int, kMaxMoves>, kLevels + 1> table{};  // [level][step] direction
  bool display = false;
  int mode = 0;  // 1, 2 or 3
};

// Start-up modes waiting for the player's first action.
struct StartupModeState {
  bool shakeOnStart = false;     // Card Move Mode: wobbling copies when the board is shown
  bool operatorWobble = false;   // Operator Exchange Mode: icons wobble while set
  int pickColumn = 0;
  int pickRow = 0;
  int draggedOperator = 0;       // 0 up, 1 down, 2 left, 3 right
  qe::Rect draggedRect;
};

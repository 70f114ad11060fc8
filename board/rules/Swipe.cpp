#include "board/rules/Swipe.h"

namespace rules {

namespace {

// How a direction walks the board: `lines` lines, each visited from the cell next to the edge
// inward. Cell (line, k) of the walk is at column/row given by the lambdas below.
struct Walk {
  bool vertical;     // lines are columns (up, down) or rows (left, right)
  int towardEdge;    // +1 up/right, -1 down/left
  int32_t channel;   // the BGfx value that lets a card move in this direction
};

constexpr Walk walkOf(int direction) {
  switch (direction) {
    case kUp: return {true, +1, kChannelVertical};
    case kDown: return {true, -1, kChannelVertical};
    case kLeft: return {false, -1, kChannelHorizontal};
    default: return {false, +1, kChannelHorizontal};
  }
}

bool channelAllows(const Card& background, int32_t channel) {
  const int32_t fx = background.getBGfx();
  return fx == kChannelNone || fx == channel;
}

// S may slide into the empty D: D is no Block Card, and a Color Card neither leaves its Color
// Area nor enters one of another colour.
bool slideAllowed(const Card& s, const Card& d, const Card& aS, const Card& aD) {
  if (d.getBlock()) return false;
  const int32_t colour = s.getColor();
  if (colour != 0 && aD.getBGColor() != colour && (aS.getBGColor() != 0 || aD.getBGColor() != 0)) {
    return false;
  }
  return true;
}

// S may combine into the Number Card D: same colour, and a Color Card standing in its Color
// Area combines only into that area.
bool combineAllowed(const Card& s, const Card& d, const Card& aS, const Card& aD) {
  const int32_t colour = s.getColor();
  if (d.getColor() != colour) return false;
  return colour == 0 || aS.getBGColor() == 0 || aD.getBGColor() == colour;
}

// Recording is compiled away for the solver's swipes.
struct NoRecord {
  void slide(Cell, Cell, const Card&, const Card&, bool, bool) {}
  void combine(Cell, Cell, const Card&, const Card&) {}
};

struct Record {
  SwipeOutcome& out;
  void slide(Cell from, Cell to, const Card& s, const Card& d, bool deleted, bool pops) {
    out.eventSlots[out.eventCount++] = {SwipeEvent::Kind::Slide, from, to, s, d, deleted, pops};
  }
  void combine(Cell from, Cell to, const Card& s, const Card& d) {
    out.eventSlots[out.eventCount++] = {SwipeEvent::Kind::Combine, from, to, s, d, false, true};
  }
};

// S's card moves into the empty D, through D's Function, Deletion or Tinter Card if it has one.
template <class Recorder>
void slide(Board& board, Cell from, Cell to, Recorder& rec) {
  Card& s = board.card(from);
  Card& d = board.card(to);
  const int32_t run = d.getRun();
  const bool deleted = run == kRunDelete;
  const bool pops = run >= kRunSquare && run <= kRunTint3;
  rec.slide(from, to, s, d, deleted, pops);

  const Value v = s.value();
  d.setColor(s.getColor());
  switch (run) {
    case kRunDelete: d.setNumber(0); break;
    case kRunSquare:
    case kRunCube:
    case kRunPlusOne:
    case kRunMinusOne: d.setValue(applyFunction(v, run)); break;
    case kRunTint1:
    case kRunTint2:
    case kRunTint3:
      d.setValue(v);
      d.setColor(run - kRunTint1 + 1);
      break;
    default: d.setValue(v); break;  // no Function Card (or a code no rule knows)
  }
  d.setRun(kRunNone);  // a Function Card is used up by the card that enters it
  s.setNumber(0);
}

// S's card combines into D with the direction's operator; the result is white and unlocked.
// Without a defined result (see Arithmetic.h) D keeps its value.
template <class Recorder>
void combineInto(Board& board, Cell from, Cell to, const std::optional<Value>& result,
                 Recorder& rec) {
  Card& s = board.card(from);
  Card& d = board.card(to);
  rec.combine(from, to, s, d);
  if (result) d.setValue(*result);
  s.setNumber(0);
  d.setBlock(false);
  d.setLock(false);
  d.setColor(0);
}

template <class Recorder>
bool swipe(Board& board, int direction, Recorder& rec) {
  if (direction < kUp || direction > kRight) return false;
  const Walk w = walkOf(direction);
  const int32_t op = board.operatorOf(direction);
  const int lines = w.vertical ? board.columns() : board.rows();
  const int length = w.vertical ? board.rows() : board.columns();
  const int edge = w.towardEdge > 0 ? length - 1 : 0;
  bool moved = false;

  for (int line = 0; line < lines; ++line) {
    // k counts steps away from the edge: the source is k cells inward, its destination k - 1.
    for (int k = 1; k < length; ++k) {
      const int sPos = edge - w.towardEdge * k;
      const int dPos = sPos + w.towardEdge;
      const Cell from = w.vertical ? Cell{int8_t(line), int8_t(sPos)} : Cell{int8_t(sPos), int8_t(line)};
      const Cell to = w.vertical ? Cell{int8_t(line), int8_t(dPos)} : Cell{int8_t(dPos), int8_t(line)};
      const Card& s = board.card(from);
      const Card& d = board.card(to);
      const Card& aS = board.background(from);
      const Card& aD = board.background(to);

      if (s.getNumber() == 0 || s.getLock()) continue;
      if (!channelAllows(aS, w.channel) || !channelAllows(aD, w.channel)) continue;

      const bool dEmpty = d.getNumber() == 0;
      if (dPos != edge || dEmpty || d.getCount() != 0) {
        // Only the edge cell takes a card that is not empty (a counting card, which is blocked).
        if ((dPos == edge || dEmpty) && slideAllowed(s, d, aS, aD)) {
          slide(board, from, to, rec);
          moved = true;
        }
        continue;
      }
      if (!combineAllowed(s, d, aS, aD)) continue;
      if (op < kAdd || op > kDivide) continue;  // an operator slot no rule knows combines nothing
      combineInto(board, from, to, combine(s.value(), d.value(), op), rec);
      moved = true;
    }
  }
  return moved;
}

}  // namespace

bool SwipeOutcome::anyDeleted() const {
  for (const SwipeEvent& e : events()) {
    if (e.deleted) return true;
  }
  return false;
}

SwipeOutcome applySwipe(Board& board, int direction) {
  SwipeOutcome out;
  Record rec{out};
  out.moved = swipe(board, direction, rec);
  return out;
}

bool applySwipeNoEvents(Board& board, int direction) {
  NoRecord rec;
  return swipe(board, direction, rec);
}

namespace {

template <class Ticked, class Turned>
void afterMoveWith(Board& board, Ticked&& ticked, Turned&& turned) {
  for (int c = 0; c < board.columns(); ++c) {
    for (int r = 0; r < board.rows(); ++r) {
      Card& card = board.card(c, r);
      if (card.getCount() > 0) {
        card.countdown();
        ticked(Cell{int8_t(c), int8_t(r)});
      }
      Card& bg = board.background(c, r);
      if (bg.getBGgear()) {
        bg.turngear();
        turned(Cell{int8_t(c), int8_t(r)});
      }
    }
  }
}

}  // namespace

AfterMoveOutcome afterMove(Board& board) {
  AfterMoveOutcome out;
  afterMoveWith(board, [&](Cell c) { out.ticked.add(c); }, [&](Cell c) { out.turned.add(c); });
  return out;
}

void afterMoveNoEvents(Board& board) {
  afterMoveWith(board, [](Cell) {}, [](Cell) {});
}

bool playSwipe(Board& board, int direction) {
  if (!applySwipeNoEvents(board, direction)) return false;
  afterMoveNoEvents(board);
  return true;
}

}  // namespace rules

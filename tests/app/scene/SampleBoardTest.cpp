// `qarnel --board`: the sample board holds every special element of a board, and its stored
// solution is its one shortest win, in which every element takes part.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/SampleBoard.h"
#include "board/rules/Swipe.h"
#include "levels/table/BoardFormat.h"
#include "tools/qarnel-tool/Solver.h"

namespace {

// Holds the sample board to its purpose in three steps: the layout contains each special element
// once, the solver finds the stored solution as the only shortest win, and a replay of that
// solution uses every element but the Block. Each test takes its own board from
// sampleboard::layout(). The solution is a string of digits, each one a swipe direction, and in
// the replay afterMove follows every swipe before the next is applied.
TEST(SampleBoard, HoldsOneOfEachSpecialElement) {
  const rules::Board b = sampleboard::layout();
  // A multiset, so that a second card of some kind breaks the comparison; a set would hide it.
  std::multiset<std::string> kinds;
  for (int c = 0; c < b.columns(); ++c) {
    for (int r = 0; r < b.rows(); ++r) {
      const rules::Card& k = b.card(c, r);
      const rules::Card& bg = b.background(c, r);
      // One name at most comes from this chain: a card with a count is a Countdown even if it is
      // blocked or locked as well. Colour and run are tested on their own below, so one card can
      // add several kinds.
      if (k.getCount() > 0) {
        kinds.insert("Countdown");
      } else if (k.getBlock()) {
        kinds.insert("Block");
      } else if (k.getLock()) {
        kinds.insert("Locked");
      }
      if (k.getColor() != 0) kinds.insert("Color");
      switch (k.getRun()) {
        case rules::kRunDelete: kinds.insert("Deletion"); break;
        case rules::kRunPlusOne: kinds.insert("+1"); break;
        case rules::kRunMinusOne: kinds.insert("-1"); break;
        case rules::kRunTint1: case rules::kRunTint2: case rules::kRunTint3:
          kinds.insert("Tinter");
          break;
        default: break;
      }
      if (bg.getBGColor() != 0) kinds.insert("Color Area");
      if (bg.getBGfx() != 0) {
        kinds.insert(bg.getBGgear() ? "Rotation Channel" : "One-Side Channel");
      }
    }
  }
  const std::multiset<std::string> expected = {
      "Block",  "Locked", "+1",        "-1",         "Deletion",         "Color",
      "Tinter", "Countdown", "Color Area", "One-Side Channel", "Rotation Channel"};
  EXPECT_EQ(kinds, expected);
  // As the header writes it in the level table's notation.
  const auto rows = levels::formatRows(b);
  EXPECT_EQ(rows[0] + "|" + rows[1] + "|" + rows[2], "D 6#2 7c1|+1 -1 T1|9L 4 B");
  EXPECT_EQ(levels::formatExtras(b), "RV(a1) V(b1) A1(c1)");
}

TEST(SampleBoard, TheStoredSolutionIsTheOneShortestWin) {
  const qtool::SolveResult r = qtool::solveBoard(sampleboard::layout(), sampleboard::kGoal, 16);
  // Stops here without a solution, since the two checks below mean something only for a solved
  // board.
  ASSERT_TRUE(r.solved);
  EXPECT_EQ(r.firstOptimal, sampleboard::kSolution);
  EXPECT_EQ(r.optimalCount, 1u);
}

// Played through, every special element does its part on the way to the goal.
TEST(SampleBoard, EveryElementTakesPartInTheSolution) {
  rules::Board b = sampleboard::layout();
  std::set<std::string> used;
  for (const char* step = sampleboard::kSolution; *step; ++step) {
    // applySwipe changes the board in place, so a copy keeps the backgrounds as they stood when
    // the swipe began.
    const rules::Board before = b;
    const rules::SwipeOutcome o = rules::applySwipe(b, *step - '0');
    // A swipe that moves nothing would mean the stored solution no longer fits the layout, and the
    // rest of the replay would prove nothing.
    ASSERT_TRUE(o.moved) << "swipe " << *step;
    for (const rules::SwipeEvent& e : o.events()) {
      const rules::Card& ghost = e.ghost;
      if (ghost.getRun() == rules::kRunPlusOne) used.insert("+1");
      if (ghost.getRun() == rules::kRunMinusOne) used.insert("-1");
      if (e.deleted) used.insert("Deletion");
      if (ghost.getRun() == rules::kRunTint1) used.insert("Tinter");
      // A lock or a colour counts as used only when two cards combine, not when a card merely
      // slides.
      const bool combine = e.kind == rules::SwipeEvent::Kind::Combine;
      if (combine && ghost.getLock()) used.insert("Locked");
      const int colour = e.mover.getColor();
      if (combine && colour != 0) used.insert("Color");
      // The area has to match the mover: a card of colour 2 on an area of colour 1 does not count.
      if (colour != 0 && before.background(e.to).getBGColor() == colour) used.insert("Color Area");
      // Asked of the starting layout, because counts fall as moves are made and the card may show
      // 0 by the time it leaves its cell.
      if (sampleboard::layout().card(e.from).getCount() > 0) used.insert("Countdown");
      // A channel takes part whether the card leaves it or enters it, so both ends of the move are
      // looked at.
      for (rules::Cell cell : {e.from, e.to}) {
        const rules::Card& bg = before.background(cell);
        if (bg.getBGfx() != 0) {
          used.insert(bg.getBGgear() ? "Rotation Channel" : "One-Side Channel");
        }
      }
    }
    // Comes after the events are recorded and before the next swipe, which must meet the board as
    // the finished turn leaves it.
    rules::afterMove(b);
  }
  EXPECT_TRUE(rules::isWon(b, sampleboard::kGoal));
  const std::set<std::string> expected = {"+1",    "-1",        "Deletion",   "Tinter",
                                          "Locked", "Color",    "Color Area", "Countdown",
                                          "One-Side Channel", "Rotation Channel"};
  EXPECT_EQ(used, expected);
}

}  // namespace

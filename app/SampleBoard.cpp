/*
 * Builds one fixed board and puts it on the scene with the scene's own board, save and display
 * calls. The hint row is filled first, then the board is set and step 0 saved, and only then is
 * the display opened.
 */
#include "app/SampleBoard.h"

#include <cstddef>

#include "app/LevelHud.h"
#include "app/MainScene.h"

namespace sampleboard {

rules::Board layout() {
  rules::Board b(3, 3);  // [column][row], row 0 at the bottom
  b.card(0, 2).setRun(rules::kRunDelete);
  b.card(1, 2).setNumber(6);
  b.card(1, 2).setCount(2);
  b.card(2, 2).setNumber(7);
  b.card(2, 2).setColor(1);
  b.card(0, 1).setRun(rules::kRunPlusOne);
  b.card(1, 1).setRun(rules::kRunMinusOne);
  b.card(2, 1).setRun(rules::kRunTint1);
  b.card(0, 0).setNumber(9);
  b.card(0, 0).setLock(true);
  b.card(1, 0).setNumber(4);
  b.card(2, 0).setBlock(true);
  b.background(0, 2).setBGfx(rules::kChannelVertical, 1);  // a Rotation Channel
  b.background(1, 2).setBGfx(rules::kChannelVertical, 0);  // a One-Side Channel
  b.background(2, 2).setBGColor(1);
  return b;
}

void open(MainScene& scene) {
  auto& row = scene.hint.table[0];
  // Zeros first, so no moves of a longer earlier solution stay behind the new ones.
  row.fill(0);
  // Digits become swipe codes: '1' gives 1, an up swipe. The size test keeps the copy inside the
  // row.
  for (std::size_t i = 0; kSolution[i] != '\0' && i < row.size(); ++i) row[i] = kSolution[i] - '0';

  scene.board.level = 0;
  scene.setBoard(layout(), kGoal);
  scene.board.step = 0;
  scene.savea(0);

  levelhud::show(scene, kGoal);
  scene.showarr();
}

}  // namespace sampleboard

// Level select: the group menu, the level grids, their pages and the star counter. The grid's
// nodes and motions are LevelGrid's; here is when they move and what the screen value says.

#include "app/MainScene.h"
#include "app/Tags.h"
#include "engine/actions/Actions.h"
#include "levels/ScreenValue.h"
#include "levels/flow/FlowSupport.h"
#include "levels/select/LevelGrid.h"
#include "levels/select/MenuSprite.h"
#include "levels/table/LevelTable.h"
#include "shell/SoundGate.h"

// The grid's shape and the hint table each hold every level of the table.
static_assert(LevelGrid::kLevels == levels::kLevelCount);
static_assert(HintState::kLevels == levels::kLevelCount);

namespace {

constexpr int kLevelSelectZ = 7;
constexpr float kClassicGuard = 0.5f;
constexpr float kGroupOpening = 0.7f;
constexpr float kGridClose = 0.3f;
constexpr float kMenuClose = 0.5f;
constexpr char kClassicKey[] = "select.classic";
constexpr char kOpenKey[] = "select.open";
constexpr char kCloseKey[] = "select.close";
constexpr char kMenuCloseKey[] = "select.menuclose";

bool isGroup(int g) { return g >= screenvalue::kFirstGroup && g <= screenvalue::kLastGroup; }

}  // namespace

// Needed before setsn(), which shifts the groups of this grid. If the grid cannot be made the
// pointer stays null, and the methods below test it before using it.
void MainScene::buildLevelSelect() {
  LevelGrid::Actions actions;
  actions.level = [this](int n) { level(n); };
  actions.left = [this] { callleft(); };
  actions.right = [this] { callright(); };
  actions.strokeBegan = [this](qe::Touch* t) { onTouchBegan(t, nullptr); };
  actions.strokeEnded = [this](qe::Touch* t) { onTouchEnded(t, nullptr); };
  screens.levelGrid = LevelGrid::create(layout.visibleSize, std::move(actions));
  if (screens.levelGrid) addChild(screens.levelGrid, kLevelSelectZ);
}

void MainScene::setsn() {
  const int clear = flowsupport::clearLevel();
  for (int g = 1; g <= LevelGrid::kGroups; ++g) {
    select.page(g) = LevelGrid::firstPage(g, clear);
    if (screens.levelGrid) {
      // Page 3 means a shift of -2 screen widths. It is added to the present position, so it
      // counts on a grid still standing as it was built.
      screens.levelGrid->shiftGroup(g, static_cast<float>(1 - select.page(g)) *
                                           layout.visibleSize.width);
    }
  }
}

void MainScene::callclassic() {
  // Further presses are ignored for 0.5 s, so the calls with 4 are followed by those with 1 before
  // a new press can start another round.
  if (select.classicGuard) return;
  select.classicGuard = true;
  soundgate::playEffect("pop.mp3");
  if (mainMenu.open) closemenu(1);
  flow.screen = screenvalue::kGroupMenu;
  select.group = LevelSelectState::kGroupMenu;
  callbutton(4);
  callmodebutton(4);
  scheduleOnce(
      [this](float) {
        callbutton(1);
        callmodebutton(1);
        select.classicGuard = false;
      },
      kClassicGuard, kClassicKey);
}

namespace {

// A group button: the group's grid drops in from above and the star counter fades in.
void opengroup(MainScene& scene, int g) {
  // The screen value leaves kGroupMenu a few lines down, so a second group button pressed during
  // the drop is refused here.
  if (scene.flow.screen != screenvalue::kGroupMenu || !scene.screens.levelGrid) return;
  if (scene.mainMenu.busy) return;  // the menu bar is opening
  scene.callbutton(2);
  soundgate::playEffect("pop.mp3");
  scene.select.group = g;
  scene.select.groupOpening = true;
  scene.flow.screen = screenvalue::kInLevel;  // no gesture until the grid has landed
  scene.scheduleOnce(
      [&scene, g](float) {
        // Runs after 0.7 s, when the 0.5 s fall is over and the first of the two hops is under
        // way. From then on the screen value is the group's number.
        scene.flow.screen = g;
        scene.select.groupOpening = false;
      },
      kGroupOpening, kOpenKey);
  if (scene.mainMenu.open) scene.closemenu(1);
  scene.raiseGroupLabel(g);
  scene.showstarnum(g);
  scene.screens.levelGrid->showGroup(g, true);
  const float h = scene.layout.visibleSize.height;
  // Moves only vertically, so the group comes in on the page it was left on. The lift in
  // closestage() or hidestages() undoes this fall of one screen height; the distances must stay
  // equal, or the grid no longer returns to its parked height.
  const qe::Ptr<qe::Action> drop = qe::Sequence::create(
      qe::EaseIn::create(qe::MoveBy::create(0.5f, {0, -h}), 3),
      qe::JumpBy::create(0.3f, {0, 0}, 60, 1), qe::JumpBy::create(0.2f, {0, 0}, 20, 1));
  scene.screens.levelGrid->runOnGroup(g, *drop, true, tags::kGroupSlide);
}

}  // namespace

void MainScene::calleasy() { opengroup(*this, 1); }
void MainScene::callnormal() { opengroup(*this, 2); }
void MainScene::callhard() { opengroup(*this, 3); }
void MainScene::callultra() { opengroup(*this, 4); }

void MainScene::callright() {
  ++calls.callright;
  const int g = select.group;
  if (!isGroup(g) || !screens.levelGrid) return;  // no grid open: no page to turn
  soundgate::playEffect("flap1.mp3");
  LevelGrid& grid = *screens.levelGrid;
  // On the last page the number stays as it is and the page only swings; 0.55 s is the length of
  // that swing, 0.25 + 3 * 0.1.
  if (select.page(g) == LevelGrid::kPages) {
    grid.bouncePage(g, -1);
    grid.holdArrows(0.55f);
  } else {
    ++select.page(g);
    grid.slidePage(g, -1);
    grid.holdArrows(0.65f);
  }
  grid.nudgeArrow(-1);
}

void MainScene::callleft() {
  ++calls.callleft;
  const int g = select.group;
  if (!isGroup(g) || !screens.levelGrid) return;
  soundgate::playEffect("flap1.mp3");
  LevelGrid& grid = *screens.levelGrid;
  // Mirror of callright(): page 1 is the end in this direction, so the number stops there.
  if (select.page(g) == 1) {
    grid.bouncePage(g, 1);
    grid.holdArrows(0.55f);
  } else {
    --select.page(g);
    grid.slidePage(g, 1);
    grid.holdArrows(0.9f);
  }
  grid.nudgeArrow(1);
}

void MainScene::closestage(int g) {
  ++calls.closestage;
  // The group menu itself closes in two stages, the calls with 2 now and those with 3 after 0.5 s;
  // no grid is moved.
  if (g == LevelSelectState::kGroupMenu) {
    flow.screen = screenvalue::kTitle;
    callbutton(2);
    callmodebutton(2);
    scheduleOnce(
        [this](float) {
          callbutton(3);
          callmodebutton(3);
        },
        kMenuClose, kMenuCloseKey);
    return;
  }
  if (!isGroup(g)) return;
  flow.closingGuard = true;
  callbutton(1);
  lowerGroupLabel(g);
  showstarnum(5);
  // The group stays current until the grid has gone, so a page turn meanwhile still names
  // one of its four pages.
  scheduleOnce(
      [this, g](float) {
        // The timer and the lift both last kGridClose, so the buttons stay visible while they go
        // up; hiding them at once would cut the motion short.
        flow.screen = screenvalue::kGroupMenu;
        flow.closingGuard = false;
        select.group = LevelSelectState::kGroupMenu;
        if (screens.levelGrid) screens.levelGrid->showGroup(g, false);
      },
      kGridClose, kCloseKey);
  if (screens.levelGrid) {
    const qe::Ptr<qe::Action> lift =
        qe::MoveBy::create(kGridClose, {0, layout.visibleSize.height});
    screens.levelGrid->runOnGroup(g, *lift, true, tags::kGroupSlide);
  }
}

void MainScene::showstarnum(int g) {
  if (!screens.levelGrid) return;
  if (isGroup(g)) {
    screens.levelGrid->showStars(LevelGrid::starTotal(g));
  } else {
    screens.levelGrid->hideStars();
  }
}

void MainScene::changebuttonstar(int n, int stars) {
  // Without a grid, or with n outside 1 to 160, there is no button and nothing happens.
  if (MenuSprite* button = screens.levelGrid ? screens.levelGrid->button(n) : nullptr) {
    button->changestar(stars);
  }
}

// Changes the button's look only: nothing is saved, and the menu item on top is not touched.
void MainScene::openlevelbutton(int n) {
  if (MenuSprite* button = screens.levelGrid ? screens.levelGrid->button(n) : nullptr) {
    button->unlock();
  }
}

// A level starts: the open grid and its arrows go up out of sight, as when it closes.
void MainScene::hidestages() {
  showstarnum(5);
  const int g = select.group;
  if (!screens.levelGrid || !isGroup(g)) return;
  // Cleared at once, unlike in closestage(), so a page arrow tapped during the lift finds no open
  // group. The local g keeps the number for the lift and the hiding.
  select.group = LevelSelectState::kGroupMenu;
  // Each of the 82 nodes (40 buttons, 40 items, 2 arrows) runs its own copy, so showGroup() is
  // called many times over; after the first call the rest repeat the same state.
  const qe::Ptr<qe::Action> lift = qe::Sequence::create(
      qe::MoveBy::create(kGridClose, {0, layout.visibleSize.height}),
      qe::CallFunc::create([grid = screens.levelGrid.get(), g] { grid->showGroup(g, false); }));
  screens.levelGrid->runOnGroup(g, *lift, true, tags::kGroupSlide);
}

// Gives the place where the button stands at the moment of the call, page shift and drop included.
// Without a button the middle of the visible area stands in.
qe::Vec2 MainScene::levelbuttonplace(int n) const {
  const MenuSprite* button = screens.levelGrid ? screens.levelGrid->button(n) : nullptr;
  if (button == nullptr || button->getParent() == nullptr) {
    return {layout.visibleOrigin.x + layout.visibleSize.width / 2,
            layout.visibleOrigin.y + layout.visibleSize.height / 2};
  }
  return button->getParent()->convertToWorldSpace(button->getPosition());
}

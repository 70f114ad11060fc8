// Entering time mode and its puzzles on the scene: the start sequence with the first puzzle,
// and every following puzzle with the goal change and the cards popping in. The puzzles come
// from the scene-free maker (timemode/generator/); the scene applies its plans.

#include <array>
#include <cstddef>
#include <string>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "board/CardLook.h"
#include "board/CardSprite.h"
#include "board/rules/History.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "levels/ScreenValue.h"
#include "levels/flow/FlowSupport.h"
#include "shell/Look.h"
#include "shell/SoundGate.h"
#include "shell/settings/SavedKeys.h"
#include "timemode/GameRandom.h"
#include "timemode/TimeModeSupport.h"
#include "timemode/clock/ClockRules.h"
#include "timemode/generator/PuzzleMaker.h"

namespace {

using Phase = TimeModeState::Phase;
namespace times = timegen::puzzletimes;

constexpr float kPlateSlide = 300;
constexpr float kPlateDrop = 200;  // the plates stand this far below the top
constexpr float kHomeTravel = 380;  // the Home button comes in from the bar's centre
constexpr int kCardSide = 173;
constexpr int kBackgroundZ = 14;
constexpr int kGoalCopyZ = 14;
constexpr int kPlateZ = 7;
constexpr float kButtonsWake = 3.2f;
constexpr float kBoardShown = 1.7f;
constexpr qe::Color4B kGreyNumber = look::kUnavailable4;
constexpr qe::Color4B kTextColor = look::kText4;
constexpr rules::Cell kCentre{1, 1};

std::size_t at(int i) { return static_cast<std::size_t>(i); }

timegen::RandomSource& gameRandom() {
  static timemode::GameRandom random;
  return random;
}

float plateHeight(const MainScene& s) {
  return s.layout.visibleSize.height - kPlateDrop - static_cast<float>(s.layout.margin);
}

// The best plate stands beside the puzzle plate while a time game runs.
void buildBestPlate(MainScene& s) {
  if (s.timeMode.bestPlate) return;
  qe::Ptr<qe::Sprite> plate = qe::Sprite::create("bestnum.png");
  plate->setPosition(s.layout.visibleSize.width + 150, plateHeight(s));
  qe::Ptr<qe::Label> label = qe::Label::createWithTTF("", cardlook::kFont, 60);
  label->setTextColor(kTextColor);
  const qe::Size size = plate->getContentSize();
  label->setPosition(size.width / 2, size.height / 2);
  plate->addChild(label, 1);
  s.addChild(plate, kPlateZ);
  s.timeMode.bestPlate = plate;
  s.timeMode.bestLabel = label;
}

void slidePlate(qe::Sprite* plate, float dx) {
  if (plate == nullptr) return;
  plate->runAction(qe::Sequence::create(
      qe::DelayTime::create(0.5f),
      qe::EaseOut::create(qe::MoveBy::create(0.35f, qe::Vec2(dx, 0)), 2.5f)));
}

void musicForTheGame(MainScene& s) {
  auto pick = [&s] {
    s.changebackm(flowsupport::pickTrack(3));
    return s.music.file;
  };
  flowsupport::changeMusic(s, {0.8f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0}, pick,
                           0.8f);
}

// Home comes in from the bar's centre with a bounce; Undo, Restart and Hint jump up to it.
void buttonEntrance(MainScene& s) {
  const float bar = kBarLine + static_cast<float>(s.layout.margin);
  if (qe::MenuItemImage* home = s.screens.home.get()) {
    home->stopAllActions();
    home->setVisible(true);
    home->setPosition(home->getPositionX() + kHomeTravel, bar);
    home->runAction(qe::Sequence::create(
        qe::EaseIn::create(qe::MoveBy::create(0.5f, qe::Vec2(-430, 0)), 2),
        qe::EaseOut::create(qe::MoveBy::create(0.1f, qe::Vec2(100, 0)), 1.2f),
        qe::EaseOut::create(qe::MoveBy::create(0.1f, qe::Vec2(-60, 0)), 1.2f),
        qe::EaseOut::create(qe::MoveBy::create(0.1f, qe::Vec2(10, 0)), 1.2f)));
  }
  const std::array<qe::MenuItemImage*, 3> buttons{s.screens.undo.get(), s.screens.regame.get(),
                                                  s.screens.hint.get()};
  const std::array<float, 3> starts{0.3f, 0.35f, 0.4f};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (qe::MenuItemImage* b = buttons[i]) {
      b->stopAllActions();  // still on their way down from the last Home
      b->runAction(qe::Sequence::create(
          qe::DelayTime::create(starts[i]),
          qe::JumpTo::create(0.2f, qe::Vec2(b->getPositionX(), bar), 100, 1)));
    }
  }
}

void startSequence(MainScene& s) {
  TimeModeState& t = s.timeMode;
  t.clock = timeclock::kStartTicks;
  timemode::showClock(s, t.clock);
  t.active = true;
  t.phase = Phase::kPlaying;
  timemode::later(s, timeclock::kStartDelay, [&s] {
    soundgate::playEffect("ticks.mp3");
    s.scheduleUpdate();
  });
  musicForTheGame(s);

  s.callbutton(4);
  s.callmodebutton(4);
  timemode::later(s, 0.5f, [&s] {
    s.flow.screen = screenvalue::kInLevel;
    s.timeMode.busy = false;
  });

  // Home and Restart wake at 3.2 s; the hint is never offered in a time game.
  s.setlevelbuttons(false);
  if (s.screens.undo) s.screens.undo->setEnabled(true);
  timemode::later(s, kButtonsWake, [&s] {
    if (s.flow.guidedPlay) return;
    if (s.screens.home) s.screens.home->setEnabled(true);
    if (s.screens.regame) s.screens.regame->setEnabled(true);
  });
  buttonEntrance(s);
  if (s.screens.stepLabel) s.screens.stepLabel->setVisible(false);  // the clock stands there
  s.hint.display = false;
  s.flow.winOverlay = false;

  s.board.step = 0;
  s.clearlogo(false);

  // The first puzzle: a fresh 3 x 3 grid, the centre a Block, three numbers around it.
  const timegen::PuzzlePlan plan = timegen::makeFirstPuzzle(gameRandom());
  rules::Board laid = timegen::startingBoard();
  timegen::applyPlan(plan, laid);
  s.setBoard(laid, plan.goal);
  s.hidearr();
  t.counter = plan.shown;
  s.savea(0);
  t.puzzleStart = rules::saveBoard(s.board.core);
  if (s.screens.goalLabel) s.screens.goalLabel->setTextColor(kGreyNumber);
  s.setgoalnum(plan.goal);
  s.changeback(0);
  timemode::later(s, kBoardShown, [&s] { s.showarr(); });

  if (s.screens.levelLabel) s.screens.levelLabel->setString(std::to_string(t.counter));
  slidePlate(s.screens.levelPlate.get(), kPlateSlide);
  t.storedBest = s.getIntegerForKey(settings::keys::kBestN);
  if (t.bestLabel) t.bestLabel->setString(std::to_string(t.storedBest));
  slidePlate(t.bestPlate.get(), -kPlateSlide);
}

// The centre's background cell is replaced by a new plain one (its channel and its turns
// gone), and the layer holds the new one.
void replaceCentreBackground(MainScene& s) {
  qe::Ptr<CardSprite>& cell = s.board.backgrounds[at(kCentre.column)][at(kCentre.row)];
  if (cell) cell->removeFromParent();
  const qe::Vec2 p = s.cellCentre(kCentre.column, kCentre.row);
  qe::Ptr<CardSprite> plain = CardSprite::createCardSprite(0, false, 0, 0, false, false, 0,
                                                           kCardSide, kCardSide, p.x, p.y);
  s.addChild(plain, kBackgroundZ);
  plain->setBGColor(0);
  plain->setBGfx(0);
  plain->setBGfx(0, 0);
  cell = plain;
}

// At 2.45 s: the old cards are cleared and the new ones pop in; the puzzle is playable.
void placePuzzle(MainScene& s, const timegen::PuzzlePlan& plan) {
  if (!s.board.cards[0][0]) return;
  timegen::applyClearing(plan, s.board.core);
  if (plan.plainCentreBackground) replaceCentreBackground(s);
  for (int i = 0; i < s.board.columns; ++i) {
    for (int j = 0; j < s.board.rows; ++j) s.cardAt(i, j).takeCard(s.board.core.card(i, j));
  }
  if (plan.centreRotationChannel) {
    s.backgroundAt(kCentre.column, kCentre.row).takeBackground(s.board.core.background(kCentre));
  }
  timegen::applyPlacement(plan, s.board.core);
  for (int k = 0; k < plan.placementCount; ++k) {
    const rules::Cell c = plan.placements[at(k)].cell;
    CardSprite& card = s.cardAt(c.column, c.row);
    card.takeCard(s.board.core.card(c));
    qe::Sprite* face = card.getCardLayer();
    face->setVisible(true);
    face->setScale(0);
    face->runAction(qe::ScaleTo::create(times::kCardPopIn, 1));
  }
  if (plan.operatorExchange) {
    s.resetcalnum();
    s.setcalmode();
  }

  if (qe::Label* label = s.screens.levelLabel.get()) {
    const std::string shown = std::to_string(plan.shown);
    label->runAction(qe::Sequence::create(
        qe::ScaleTo::create(0.3f, 1.3f),
        qe::CallFunc::create([label, shown] { label->setString(shown); }),
        qe::ScaleTo::create(0.3f, 1)));
  }
  s.setinplay(true);
  for (qe::MenuItemImage* b :
       {s.screens.home.get(), s.screens.undo.get(), s.screens.regame.get()}) {
    if (b) b->setEnabled(true);
  }
  s.timeMode.counter = plan.shown;
  s.board.step = 0;
  s.savea(0);
  s.timeMode.puzzleStart = rules::saveBoard(s.board.core);
}

// A copy of the goal tile with the old goal spins away while the real one shows the new goal.
void goalChange(MainScene& s, int newGoal) {
  qe::Sprite* display = s.screens.goalDisplay.get();
  if (display != nullptr) {
    qe::Ptr<qe::Sprite> copy = qe::Sprite::create("goalnum.png");
    copy->setPosition(display->getPosition());
    copy->setScale(display->getScale());
    const qe::Size size = copy->getContentSize();
    qe::Ptr<qe::Label> number = qe::Label::createWithTTF(std::to_string(s.board.goal),
                                                         cardlook::kFont, 80);
    number->setTextColor(kGreyNumber);
    number->setPosition(size.width / 2, size.height / 2);
    copy->addChild(number, 1);
    s.addChild(copy, kGoalCopyZ);
    copy->runAction(qe::Sequence::create(
        qe::DelayTime::create(times::kNewGoalShown),
        qe::Spawn::create(qe::EaseInOut::create(qe::OrbitX::create(2.5f, 0, -2880), 5),
                          qe::FadeOut::create(2.5f)),
        qe::RemoveSelf::create()));
    number->runAction(
        qe::Sequence::create(qe::DelayTime::create(times::kNewGoalShown), qe::FadeOut::create(2)));
  }
  timemode::later(s, times::kNewGoalShown, [&s, newGoal] {
    if (s.screens.goalLabel) s.screens.goalLabel->setTextColor(kGreyNumber);
    s.setgoalnum(newGoal);
  });
  timemode::later(s, times::kBackgroundFlash, [&s] { s.changeback(2); });
}

}  // namespace

void MainScene::calltimemode() {
  if (timeMode.busy || timeMode.active) return;
  timeMode.busy = true;
  soundgate::playEffect("pop.mp3");

  buildBestPlate(*this);
  const float w = layout.visibleSize.width;
  const float y = plateHeight(*this);
  for (qe::Sprite* plate : {screens.levelPlate.get(), screens.iqPlate.get(),
                            timeMode.bestPlate.get(), screens.goalDisplay.get()}) {
    if (plate) plate->stopAllActions();
  }
  if (screens.levelPlate) screens.levelPlate->setPosition(-150, y);
  if (screens.iqPlate) screens.iqPlate->setPosition(w + 150, y);
  timeMode.bestPlate->setPosition(w + 150, y);
  if (screens.goalDisplay) screens.goalDisplay->setPosition(w / 2, y);

  setIntegerForKey(settings::keys::kStoppedGame, settings::keys::kGameRunning);
  timeMode.extraTimeUsed = false;
  timeMode.resultPending = false;
  ++timeMode.gamesSinceAd;
  logflurry("Play_TimeMode");

  // A new game: nothing of an earlier one acts on it.
  ++timeMode.session;
  const int session = timeMode.session;
  flowsupport::after(*this, 0, [this, session] {
    if (timeMode.session == session) startSequence(*this);
  }, tags::kTimeModeStep);
}

void MainScene::calltimenext(int /*unused*/, int /*unused*/, bool redo, bool newGame) {
  if (!timeMode.active || !board.cards[0][0]) return;
  board.step = 0;
  const int counter = timeMode.counter;
  if (redo) timeMode.counter = counter - 1;
  const timegen::PuzzlePlan plan = timegen::makeNextPuzzle(counter, redo, newGame, gameRandom());

  if (newGame) {
    if (qe::Node* clock = timemode::clockLabel(*this)) clock->setVisible(true);
    removestartuplisteners();
    resetcalnum();
  }
  goalChange(*this, plan.goal);
  board.goal = plan.goal;
  // The old cards stay until the new ones come.
  timemode::later(*this, times::kCardsPlaced, [this, plan] { placePuzzle(*this, plan); });
}

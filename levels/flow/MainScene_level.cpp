// Starting a level from level select: the counters, the music, the level-select screen moving
// away, the level button flying to the goal display and the board's entrance.

#include <string>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "board/CardLook.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/store/SettingsStore.h"
#include "levels/ScreenValue.h"
#include "levels/flow/FlowSupport.h"
#include "levels/guides/GuideSupport.h"
#include "levels/scene/GuidedHints.h"
#include "levels/table/LevelTable.h"
#include "shell/Look.h"
#include "shell/SoundGate.h"
#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/SavedKeys.h"
#include "shell/ads/AdKind.h"

namespace {

using flowsupport::after;

constexpr float kButtonsAsleep = 2;      // the in-level buttons wait this long after a start
constexpr float kBoardReveal = 1.7f;     // shownum -> showarr
constexpr float kPlateX = 150;  // the level plate's place; the IQ plate's mirrors it
constexpr int kFlyingButtonZ = 16;
constexpr qe::Color4B kTextColor = look::kText4;

}  // namespace

void MainScene::addgameplay(int delta) {
  const int now = getIntegerForKey(settings::keys::kGamePlay) + delta;
  setIntegerForKey(settings::keys::kGamePlay, now < 0 ? 0 : now);
}

void MainScene::level(int n) {
  // Only a fully shown level grid starts a level: a second tap, or a tap while the grid
  // closes, must not build a second board.
  if (!screenvalue::isLevelGrid(flow.screen) || flow.closingGuard) return;
  if (levels::findLevel(n) == nullptr) return;
  if (n > flowsupport::clearLevel() + 1) {  // locked
    soundgate::playEffect("popout2.mp3");
    return;
  }
  addgameplay(1);
  soundgate::playEffect("pop.mp3");

  flowsupport::changeMusic(*this, {0.8f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0},
                           [this] {
                             changebackm(flowsupport::pickTrack(3));
                             return music.file;
                           },
                           0.8f);

  board.level = n;
  showads(static_cast<int>(AdKind::Banner));
  showstarnum(5);
  golevel();
  calllevel(n);
  hidearr();
  savea(board.step);
  shownum();

  qe::SettingsStore* s = flowsupport::store();
  if (n == 2 && settings::getEncipheredInt(s, settings::keys::kFirstYindao2) != guidedhints::kDone) {
    guides::holdSwipes(*this);  // until its guide's frames have shown the move
    setlevelbuttons(false);
  }
  if (n == 1 && settings::getEncipheredInt(s, settings::keys::kFirstYindao1) != guidedhints::kDone) {
    after(*this, 3, [this] {
      if (board.level != 1 || flow.screen != screenvalue::kInLevel) return;
      hint.display = true;
      hint.mode = 3;
      checkhint();
      settings::setEncipheredInt(flowsupport::store(), settings::keys::kFirstYindao1, guidedhints::kDone);
    }, tags::kLevelOneHints);
  }
}

void MainScene::golevel() {
  flow.screen = screenvalue::kInLevel;
  board.step = 0;
  setlevelbuttons(false);
  stopAllActionsByTag(tags::kButtonWake);
  after(*this, kButtonsAsleep, [this] {
    if (!flow.guidedPlay) setlevelbuttons(true);
  }, tags::kButtonWake);
  hidestages();
  titleLeaves();  // the group labels go; the menu bar becomes the level's bar
  clearlogo(0);  // the title logo fades away

  // The level's HUD comes in: the plates slide in from the sides, the buttons rise to the bar.
  const float m = static_cast<float>(layout.margin);
  if (screens.levelLabel) screens.levelLabel->setString(std::to_string(board.level));
  if (screens.iqLabel) screens.iqLabel->setString(std::to_string(getIntegerForKey(settings::keys::kIQ)));
  if (screens.levelPlate) {
    screens.levelPlate->runAction(qe::Sequence::create(
        qe::DelayTime::create(0.5f),
        qe::EaseOut::create(qe::MoveTo::create(0.35f, qe::Vec2(layout.centredX(kPlateX),
                                                               screens.levelPlate->getPositionY())),
                            2.5f)));
  }
  if (screens.iqPlate) {
    screens.iqPlate->runAction(qe::Sequence::create(
        qe::DelayTime::create(0.5f),
        qe::EaseOut::create(qe::MoveTo::create(0.35f, qe::Vec2(layout.centredX(1080 - kPlateX),
                                                               screens.iqPlate->getPositionY())),
                            2.5f)));
  }
  for (qe::MenuItemImage* button : {screens.undo.get(), screens.regame.get(), screens.hint.get()}) {
    if (button) {
      button->runAction(qe::MoveTo::create(0.5f, qe::Vec2(button->getPositionX(), kBarLine + m)));
    }
  }
  if (screens.home) screens.home->setVisible(true);
  if (screens.stepLabel) screens.stepLabel->setVisible(true);
  changestepnow();
}

void MainScene::shownum() {
  const int n = board.level;
  const int goal = board.goal;
  const qe::Vec2 from = levelbuttonplace(n);
  const qe::Vec2 to = screens.goalDisplay ? screens.goalDisplay->getPosition() : from;

  // A copy of the level button, in its place, flies to the goal display and spins away.
  qe::Ptr<qe::Sprite> copy = qe::Sprite::create("menu4.png");
  copy->setPosition(from);
  const qe::Size size = copy->getContentSize();
  qe::Ptr<qe::Label> number = qe::Label::createWithTTF(std::to_string(n), cardlook::kFont, 80);
  number->setTextColor(kTextColor);
  number->setPosition(size.width / 2, size.height * 3.1f / 7);
  copy->addChild(number, 1);
  addChild(copy, kFlyingButtonZ);
  copy->runAction(qe::Sequence::create(
      qe::DelayTime::create(0.5f),
      qe::Spawn::create(qe::JumpTo::create(0.7f, to, 300, 1), qe::ScaleTo::create(0.7f, 1.5f)),
      qe::CallFunc::create([this, goal] {
        setgoalnum(goal);
        changeback(0);
      }),
      qe::Spawn::create(qe::EaseInOut::create(qe::OrbitX::create(2.5f, 0, 2880), 5),
                        qe::FadeOut::create(2.5f)),
      qe::RemoveSelf::create()));
  number->runAction(qe::Sequence::create(qe::DelayTime::create(1.2f), qe::FadeOut::create(2)));

  after(*this, kBoardReveal, [this, n] {
    if (board.level == n && flow.screen == screenvalue::kInLevel) showarr();
  }, tags::kLevelEntrance);
}

void MainScene::setgoalnum(int goal) {
  qe::Sprite* display = screens.goalDisplay.get();
  if (display == nullptr) return;
  display->stopAllActions();
  if (!soundgate::muted()) {
    after(*display, 0.36f, [] { soundgate::playEffect("flip.mp3"); });
  }
  display->setRotationX(0);
  display->setOpacity(0);
  display->runAction(qe::Sequence::create(
      qe::Spawn::create(qe::EaseInOut::create(qe::OrbitX::create(2.5f, 0, 2890), 5),
                        qe::FadeIn::create(2)),
      qe::OrbitX::create(0.15f, 2890, 2915), qe::OrbitX::create(0.1f, 2915, 2900)));
  if (qe::Label* label = screens.goalLabel.get()) {
    label->setString(std::to_string(goal));
    label->stopAllActions();
    label->setOpacity(0);
    label->runAction(qe::Sequence::create(qe::DelayTime::create(0.5f), qe::FadeIn::create(1.5f)));
  }
}

void MainScene::changemenu(int stars) {
  const int n = board.level;
  changebuttonstar(n, stars);
  if (flowsupport::clearLevel() >= n) return;
  if (n < levels::kLevelCount) openlevelbutton(n + 1);
  if (qe::SettingsStore* s = flowsupport::store()) s->setInt(settings::keys::kClearLevel, n);
}

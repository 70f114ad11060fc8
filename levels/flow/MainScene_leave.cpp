// Leaving a won or running level: on to the next level, a restart, or Home.

#include <string>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "board/CardSprite.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "levels/ScreenValue.h"
#include "levels/flow/FlowSupport.h"
#include "levels/table/LevelTable.h"
#include "shell/MusicState.h"
#include "shell/SoundGate.h"
#include "shell/host/HostBridge.h"
#include "shell/settings/SavedKeys.h"

namespace {

using flowsupport::after;

constexpr float kLeavingGuard = 2;
constexpr float kBelowScreen = -127;  // where Undo, Restart and Hint wait off a level
constexpr float kSlideHome = 0.5f;

qe::AudioEngine& audio() { return qe::Director::getInstance()->getAudioEngine(); }

}  // namespace

void MainScene::callnextlevel() {
  ++calls.callnextlevel;
  addgameplay(1);
  flow.restarts = 0;

  if (flow.rewardDoubling) {
    flow.rewardDoubling = false;
  } else if (board.level >= 3) {
    const int n = flow.levelCoinMultiplier;
    logflurry("LevelCoin", "NO", "Clicked", std::to_string(n), "Beishu");
    if (n >= 7) logflurry("LevelCoin" + std::to_string(n), "NO", "Clicked");
  }

  // The last level has no next one: its panel stays, and further taps change nothing.
  flow.winOverlay = false;
  if (board.level >= levels::kLevelCount) return;

  soundgate::playEffect("flap1.mp3");
  setlevelbuttons(false);
  clearpendingreward();  // an offer of the level left pays nothing now

  board.level += 1;
  board.step = 0;
  if (qe::Label* label = screens.levelLabel.get()) {
    const std::string shown = std::to_string(board.level);
    label->runAction(qe::Sequence::create(qe::ScaleTo::create(0.3f, 1.3f),
                                          qe::CallFunc::create([label, shown] { label->setString(shown); }),
                                          qe::ScaleTo::create(0.3f, 1)));
  }

  // The card on the goal display spins away; the rest of the old board goes at once.
  for (int i = 0; i < board.columns; ++i) {
    for (int j = 0; j < board.rows; ++j) {
      qe::Ptr<CardSprite>& cell = board.cards[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      if (!cell || cell->getNumber() == 0) continue;
      qe::Ptr<CardSprite> winner = cell;
      cell.reset();  // kept out of cleanup
      qe::Sprite* face = winner->getCardLayer();
      face->runAction(qe::Sequence::create(
          qe::DelayTime::create(0.3f),
          qe::Spawn::create(qe::EaseInOut::create(qe::OrbitX::create(2.5f, 0, 2880), 5),
                            qe::FadeOut::create(2.5f))));
      if (qe::Label* label = winner->getLabel()) {
        label->runAction(qe::Sequence::create(qe::DelayTime::create(0.3f), qe::FadeOut::create(2)));
      }
      winner->runAction(qe::Sequence::create(qe::DelayTime::create(2.8f), qe::RemoveSelf::create()));
    }
  }
  cleanup();  // every other card, its mover, ghost and background cell, the palette cards

  calllevel(board.level);
  hidearr();
  savea(board.step);
  clearRainbow();
  clearstar();
  hidewin();

  const int level = board.level;
  after(*this, 0.3f, [this, level] {
    if (board.level != level || flow.screen != screenvalue::kInLevel) return;
    setgoalnum(board.goal);
    changeback(2);
    after(*this, 1.2f, [this, level] {
      if (board.level != level || flow.screen != screenvalue::kInLevel) return;
      showarr();
      after(*this, 0.5f, [this, level] {
        if (board.level != level || flow.screen != screenvalue::kInLevel) return;
        if (level - 1 >= 50 || !flow.guidedPlay) setlevelbuttons(true);
      }, tags::kLevelEntrance);
    }, tags::kLevelEntrance);
  }, tags::kLevelEntrance);

  // A new track, never the one just heard.
  auto pickNew = [this] {
    int k = flowsupport::pickTrack(4);
    while (k == music.track) k = flowsupport::pickTrack(4);
    changebackm(k);
    return music.file;
  };
  flowsupport::changeMusic(*this, {0.4f, 0.3f, 0.2f, 0.1f, 0}, pickNew, 0.8f);
}

void MainScene::callregame() {
  if (flow.modalMark) return;
  if (timeMode.active) {  // a time game restarts through its own clock (timemode/)
    restartTimeGame();
    return;
  }

  flow.leavingGuard = true;
  stopAllActionsByTag(tags::kLeavingGuard);
  after(*this, kLeavingGuard, [this] { flow.leavingGuard = false; }, tags::kLeavingGuard);
  flow.guidedPlay = false;

  if (flowsupport::levelStars(board.level) == 3) addgameplay(2);
  soundgate::playEffect("pop.mp3");
  if (!soundgate::muted()) audio().setBackgroundMusicVolume(0.8f);

  const bool third = flow.restarts >= 2;
  ++flow.restarts;
  if (third) {
    addgameplay(-1);
    // The Hint button calls attention to itself.
    if (qe::MenuItemImage* button = screens.hint.get()) {
      auto jumps = [] { return qe::JumpBy::create(0.5f, qe::Vec2(0, 0), 50, 2); };
      button->runAction(qe::Sequence::create(qe::DelayTime::create(1.5f), jumps(),
                                             qe::DelayTime::create(0.5f), jumps()));
    }
    after(*this, 1.35f, [] { soundgate::playEffect("hint.mp3"); });
  }

  flow.winOverlay = false;
  resetcalnum();
  board.step = 0;
  if (qe::MenuItemImage* button = screens.regame.get()) {
    button->setEnabled(false);
    button->runAction(qe::Sequence::create(
        qe::EaseIn::create(qe::RotateBy::create(0.75f, 360), 2),
        qe::CallFunc::create([button] { button->setEnabled(true); })));
  }

  stopAllActionsByTag(tags::kLevelEntrance);  // a win panel or entrance still on its way
  cleanup();
  calllevel(board.level);
  savea(board.step);

  hint.display = false;
  removeChildByTag(tags::kHintArrow);
  clearRainbow();
  clearstar();
  hidewin();
  showcal();
  changeback(2);
  changestepnow();
  setinplay(true);  // the rebuilt board takes swipes again, after a win too
}

void MainScene::callhome() {
  if (flow.modalMark) return;

  flow.leavingGuard = true;
  stopAllActionsByTag(tags::kLeavingGuard);
  after(*this, kLeavingGuard, [this] { flow.leavingGuard = false; }, tags::kLeavingGuard);

  flow.screen = screenvalue::kTitle;
  flow.guidedPlay = false;
  hostbridge::hidebanner();
  stopbannerpoll();
  unscheduleUpdate();  // the time-mode clock
  flow.restarts = 0;
  startup.shakeOnStart = false;
  soundgate::playEffect("popout.mp3");
  flow.winOverlay = false;
  settimemodelose(false);  // no result panel waits for an interstitial now
  clearpendingreward();
  stopAllActionsByTag(tags::kLevelEntrance);
  stopAllActionsByTag(tags::kButtonWake);
  stopAllActionsByTag(tags::kLevelOneHints);
  stopAllActionsByTag(tags::kHintStart);

  removestartuplisteners();
  qe::Director::getInstance()->getEventDispatcher().resumeTouchInput();
  resetcalnum();
  cleanup();

  // The level's HUD goes back to its main-menu places.
  const float w = layout.visibleSize.width;
  for (qe::MenuItemImage* button : {screens.undo.get(), screens.regame.get(), screens.hint.get()}) {
    if (button) {
      button->runAction(qe::MoveTo::create(kSlideHome, qe::Vec2(button->getPositionX(), kBelowScreen)));
    }
  }
  if (screens.home) screens.home->setVisible(false);
  if (screens.stepLabel) screens.stepLabel->setVisible(false);
  if (screens.levelPlate) {
    screens.levelPlate->runAction(
        qe::MoveTo::create(kSlideHome, qe::Vec2(-150, screens.levelPlate->getPositionY())));
  }
  if (screens.iqPlate) {
    screens.iqPlate->runAction(
        qe::MoveTo::create(kSlideHome, qe::Vec2(w + 150, screens.iqPlate->getPositionY())));
  }
  for (const qe::Ptr<qe::Sprite>& icon : startupTouch.icons) {
    if (icon) icon->setVisible(false);
  }
  setinplay(false);
  if (screens.goalDisplay) screens.goalDisplay->runAction(qe::FadeOut::create(kSlideHome));
  hint.display = false;
  hint.mode = 0;
  removeChildByTag(tags::kHintArrow);
  removeChildByTag(tags::kClockLabel);
  clearRainbow();
  clearstar();
  hidewin();
  createlogo();
  runlogo();
  changeback(1);
  titleReturns();  // the menu bar's title face and the mode buttons come back

  if (timeMode.active) hidetimewin();
  leaveTimeMode();  // no step of the time game left runs over the menu

  flowsupport::changeMusic(*this, {0.8f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0},
                           [] {
                             audio().preloadBackgroundMusic(kTitleMusic);
                             return std::string(kTitleMusic);
                           },
                           kTitleMusicVolume);
}

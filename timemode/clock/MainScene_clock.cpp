// The time-mode clock: one tick a frame, the full seconds with their ticks and alarms, the
// return from the background, time up; the bonus for a solved puzzle; Restart in a time game
// (the puzzle again, or play again once the results show); leaving time mode.

#include <cstddef>
#include <string>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "board/CardSprite.h"
#include "board/rules/History.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "shell/Look.h"
#include "shell/SoundGate.h"
#include "shell/ads/AdKind.h"
#include "shell/host/HostBridge.h"
#include "shell/settings/SavedKeys.h"
#include "timemode/TimeModeSupport.h"
#include "timemode/clock/ClockRules.h"

namespace {

using Phase = TimeModeState::Phase;
namespace keys = settings::keys;

constexpr float kBonusLabelOffset = 300;
constexpr int kClockZ = 15;
constexpr float kRemakeDelay = 0.1f;
constexpr int kOperatorExchangeFrom = 26;  // puzzles from here on start with Operator Exchange
constexpr float kRestartAsleep = 2;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

void bonusLabel(MainScene& s, int seconds) {
  qe::Ptr<qe::Label> label = timemode::timeLabel("+" + std::to_string(seconds));
  label->setPosition(timemode::clockAnchor(s) + qe::Vec2(kBonusLabelOffset, 0));
  label->setOpacity(0);
  s.addChild(label, kClockZ);
  label->runAction(qe::Sequence::create(
      qe::Spawn::create(qe::FadeIn::create(0.5f), qe::ScaleTo::create(0.5f, 1.2f)),
      qe::ScaleTo::create(0.5f, 1), qe::DelayTime::create(1), qe::FadeOut::create(1),
      qe::RemoveSelf::create()));
}

// The application came back from the background: the puzzle is made again with its number,
// and the clock waits 3 s with the time it had.
void backgroundReturn(MainScene& s) {
  s.unscheduleUpdate();
  s.setIntegerForKey(keys::kStoppedGame, keys::kGameRunning);
  s.setinplay(false);
  timemode::later(s, kRemakeDelay, [&s] { s.calltimenext(0, 0, true, false); });
  s.setlevelbuttons(false);
  timemode::later(s, timeclock::kBackgroundPause, [&s] {
    if (s.timeMode.phase == Phase::kPlaying) s.scheduleUpdate();
  });
}

void timeUp(MainScene& s) {
  soundgate::playEffect("timeup.mp3");
  s.unscheduleUpdate();
  s.setinplay(false);
  s.timeMode.phase = Phase::kTimeUp;
  // Home waits for the results (or the clock running again after extra time).
  if (s.screens.home) s.screens.home->setEnabled(false);
  // A host that cannot tell counts as having a video ready.
  if (!hostbridge::getreward(hostbridge::IfMissing::Ready) || s.timeMode.extraTimeUsed) {
    s.showads(static_cast<int>(AdKind::ResultInterstitial));
  } else {
    s.moretime();
  }
}

void showEveryCell(MainScene& s) {
  for (BoardState::Grid<CardSprite>* layer : {&s.board.cards, &s.board.backgrounds}) {
    for (int i = 0; i < s.board.columns; ++i) {
      for (int j = 0; j < s.board.rows; ++j) {
        if (CardSprite* card = (*layer)[at(i)][at(j)].get()) {
          card->getCardLayer()->setVisible(true);
          card->getCardLayer()->setScale(1);
        }
      }
    }
  }
}

}  // namespace

void MainScene::update(float /*dt*/) {
  TimeModeState& t = timeMode;
  if (!t.active || t.phase != Phase::kPlaying) {
    unscheduleUpdate();
    return;
  }
  if (t.clock <= 0) {
    timeUp(*this);
    return;
  }
  --t.clock;
  timemode::showClock(*this, t.clock);
  if (t.clock % timeclock::kTicksPerSecond != 0) return;
  soundgate::playEffect("ticks.mp3");
  if (timeclock::isAlarmTick(t.clock)) soundgate::playEffect("alarm.mp3");
  if (getIntegerForKey(keys::kStoppedGame) == keys::kGameInBackground) backgroundReturn(*this);
}

void MainScene::timemodesuccess() {
  ++calls.timemodesuccess;
  if (!timeMode.active || timeMode.phase != Phase::kPlaying) return;
  soundgate::playEffect("getcoin.mp3");
  addtime(timeclock::bonusSeconds(timeMode.counter));
  createstar();
  calltimenext(0, 0, false, false);
}

void MainScene::addtime(int seconds) {
  if (!timeMode.active || seconds <= 0) return;
  unscheduleUpdate();
  const int old = timeMode.clock;
  const int added = seconds * timeclock::kTicksPerSecond;
  timeMode.clock = old + added;
  // A bonus that comes while the last one still counts takes over its label and its resume.
  const int serial = ++timeMode.bonusSerial;
  for (int i = 0; i < timeclock::kBonusSteps; ++i) {
    const int shown = old + added / timeclock::kBonusSteps * (i + 1);
    auto step = [this, serial, shown] {
      if (timeMode.bonusSerial != serial) return;
      if (qe::Label* label = timemode::clockLabel(*this)) {
        label->setString(timeclock::clockText(shown));
      }
      soundgate::playEffect("ticks.mp3");
    };
    if (i == 0) {
      step();
    } else {
      timemode::later(*this, timeclock::kBonusStepTime * static_cast<float>(i), step);
    }
  }
  bonusLabel(*this, seconds);
  timemode::later(*this, timeclock::kBonusPause, [this, serial] {
    if (timeMode.bonusSerial != serial || timeMode.phase != Phase::kPlaying) return;
    setIntegerForKey(keys::kStoppedGame, keys::kGameRunning);
    scheduleUpdate();
    if (screens.home) screens.home->setEnabled(true);
  });
}

void MainScene::restartTimeGame() {
  if (!timeMode.active) return;
  TimeModeState& t = timeMode;
  if (inplay()) {
    // The puzzle as it was placed.
    rules::backBoard(board.core, t.puzzleStart);
    for (int i = 0; i < board.columns; ++i) {
      for (int j = 0; j < board.rows; ++j) cardAt(i, j).back(t.puzzleStart.cards[at(i)][at(j)]);
    }
    board.step = 0;
    savea(0);
    resetcalnum();
    if (t.counter >= kOperatorExchangeFrom) {
      if (qe::MenuItemImage* regame = screens.regame.get()) {
        regame->setEnabled(false);
        timemode::later(*this, kRestartAsleep, [regame] { regame->setEnabled(true); });
      }
      setcalmode();
    }
    return;
  }
  if (t.phase != Phase::kResults) return;  // a puzzle on its way, or the results not shown yet

  // Play again: a new game on the same board.
  ++t.session;
  t.phase = Phase::kPlaying;
  ++t.gamesSinceAd;
  t.counter = 1;
  t.extraTimeUsed = false;
  t.resultPending = false;
  t.clock = timeclock::kStartTicks;
  setIntegerForKey(keys::kStoppedGame, keys::kGameRunning);
  setinplay(false);
  setlevelbuttons(false);
  showcal();
  showEveryCell(*this);
  hidetimewin();
  timemode::showClock(*this, t.clock);
  if (qe::Node* clock = timemode::clockLabel(*this)) clock->setVisible(false);
  timemode::later(*this, kRemakeDelay, [this] { calltimenext(0, 0, true, true); });
  timemode::later(*this, timeclock::kStartDelay, [this] {
    if (timeMode.phase == Phase::kPlaying) scheduleUpdate();
  });
  t.storedBest = getIntegerForKey(keys::kBestN);
  if (t.bestLabel) t.bestLabel->setString(std::to_string(t.storedBest));
}

void MainScene::leaveTimeMode() {
  TimeModeState& t = timeMode;
  stopAllActionsByTag(tags::kTimeModeStep);
  unscheduleUpdate();
  const bool wasOn = t.active;
  ++t.session;
  t.active = false;
  t.busy = false;
  t.phase = Phase::kOff;
  t.resultPending = false;
  // The goal's number is grey only in a time game.
  if (screens.goalLabel) {
    screens.goalLabel->setTextColor(look::kText4);
  }
  if (wasOn && t.bestPlate) {
    t.bestPlate->runAction(qe::MoveTo::create(
        0.5f, qe::Vec2(layout.visibleSize.width + 150, t.bestPlate->getPositionY())));
  }
}

bool MainScene::gettimemodelose() const { return timeMode.resultPending; }
void MainScene::settimemodelose(bool pending) { timeMode.resultPending = pending; }

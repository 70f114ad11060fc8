// The win check and what the board does at the moment of a win, before the win panel (classic
// play) or the next puzzle (time mode) takes over.

#include <array>
#include <string>
#include <vector>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "board/CardSprite.h"
#include "board/rules/Board.h"
#include "board/startup/StartupSupport.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/actions/Actions.h"
#include "shell/Look.h"
#include "shell/SoundGate.h"
#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/SavedKeys.h"

namespace {

constexpr qe::Color3B kTextColor = look::kText;
constexpr float kPulse = 0.15f;
// The goal display is built at scale 1 (the level screen's nodes) and rests there: a win's
// pulse swells it by a tenth and brings it back.
constexpr float kGoalRestingScale = 1.0f;

void resetLabelColour(qe::Label* label) {
  if (label) label->setTextColor({kTextColor.r, kTextColor.g, kTextColor.b, 255});
}

bool isMilestone(int level) {
  constexpr std::array<int, 9> kLevels{10, 20, 40, 60, 80, 100, 120, 140, 160};
  for (int l : kLevels) {
    if (l == level) return true;
  }
  return false;
}

// The goal display swells by a tenth and settles back to its resting scale after `delay`.
void pulseGoal(qe::Sprite* display, float delay) {
  if (display == nullptr) return;
  // A pulse still running from the last win (time mode wins in quick succession) gives way,
  // so every pulse starts and ends at the resting scale.
  display->stopAllActionsByTag(tags::kGoalPulse);
  display->setScale(kGoalRestingScale);
  qe::Ptr<qe::Action> pulse = qe::Sequence::create(
      qe::DelayTime::create(delay), qe::ScaleTo::create(kPulse, kGoalRestingScale * 1.1f),
      qe::ScaleTo::create(kPulse, kGoalRestingScale));
  pulse->setTag(tags::kGoalPulse);
  display->runAction(pulse);
}

}  // namespace

using startup::after;

void MainScene::checkwin() {
  if (!board.cards[0][0]) return;
  if (!rules::isWon(board.core, board.goal)) return;
  for (int i = 0; i < board.columns; ++i) {
    for (int j = 0; j < board.rows; ++j) {
      if (!board.core.card(i, j).hasValue()) continue;
      if (timeMode.active) {
        wintimemode();
      } else {
        winclassic(i, j);
      }
      return;
    }
  }
}

void MainScene::winclassic(int column, int row) {
  // The music fades while the winning card flies to the goal.
  if (!soundgate::muted()) {
    std::vector<qe::Ptr<qe::Action>> fade;
    const float volumes[] = {0.8f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f};
    for (float v : volumes) {
      if (!fade.empty()) fade.push_back(qe::DelayTime::create(kPulse));
      fade.push_back(qe::CallFunc::create(
          [v] { qe::Director::getInstance()->getAudioEngine().setBackgroundMusicVolume(v); }));
    }
    runAction(qe::Sequence::create(std::move(fade)));
  }

  setinplay(false);
  hint.display = false;
  flow.restarts = 0;

  // First-time guides end with the win.
  if (flow.guidedPlay) {
    const int level = board.level;
    if (level == 1 || level == 2) {
      qe::Sprite* icon = startupTouch.icons[level == 1 ? 0 : 1].get();
      if (icon) {
        icon->runAction(qe::Sequence::create(qe::ScaleTo::create(0.5f, 1.2f),
                                             qe::ScaleTo::create(0.2f, 1)));
      }
      after(*this, 3, [this, level] {
        // Tapped on to the next level meanwhile (possible from 2.4 s): its own guide and
        // button timing stand; only the finished guide is recorded.
        if (board.level == level) {
          flow.guidedPlay = false;
          setlevelbuttons(true);
        }
        if (level == 2) {
          setIntegerForKey(settings::keys::kIsYindaoOver, settings::keys::kYindaoOverMarker);
          logflurry("Yindao_Finish");
        }
      });
    } else if (level == 3 || level == 4) {
      after(*this, 3, [this, level] {
        if (board.level == level) flow.guidedPlay = false;
      });
    }
  }

  const int pitch = cardPitch();
  const qe::Vec2 centre = cellCentre(column, row);

  // An empty card keeps the winning cell's place while the card flies away.
  qe::Ptr<CardSprite> stand = CardSprite::createCardSprite(0, false, 0, 0, false, false, 0, pitch,
                                                           pitch, centre.x, centre.y);
  addChild(stand, 5);
  stand->runAction(qe::Sequence::create(qe::DelayTime::create(2), qe::RemoveSelf::create()));

  qe::Ptr<CardSprite> winner = board.cards[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
  rules::Card& won = board.core.card(column, row);
  won.setLock(false);
  won.setColor(0);
  winner->setLock(false);  // the card shows the same: no lock image, the white face
  winner->setColor(0);
  winner->hidezs();
  if (screens.home) screens.home->setEnabled(false);
  if (screens.regame) screens.regame->setEnabled(false);

  // The callbacks below run on the scene, so they hold the winning card themselves: a board
  // laid out meanwhile has removed it, and must keep its own cards on the screen.
  after(*this, 0.8f, [winner] { winner->setLocalZOrder(15); });
  CardSprite* w = winner.get();
  const qe::Vec2 goal = screens.goalDisplay ? screens.goalDisplay->getPosition() : centre;
  const float flyScale = static_cast<float>(board.columns + 2) / 5.0f;
  w->getCardLayer()->runAction(qe::Sequence::create(
      qe::DelayTime::create(1.1f),
      qe::Spawn::create(qe::JumpTo::create(0.6f, goal, 300, 1), qe::ScaleTo::create(0.6f, flyScale))));
  w->getLabel()->runAction(qe::Sequence::create(
      qe::DelayTime::create(1.1f), qe::ScaleTo::create(0.6f, 1.5f),
      qe::ScaleBy::create(kPulse, 1.1f), qe::ScaleTo::create(kPulse, 1.5f)));

  pulseGoal(screens.goalDisplay.get(), 1.7f);

  after(*this, 1.9f, [this] { showwin(); });
  after(*this, 2, [this, column, row, winner] {
    resetLabelColour(screens.goalLabel.get());
    if (board.cards[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] != winner) return;
    for (BoardState::Grid<CardSprite>* layer :
         {&board.cards, &board.ghosts, &board.movers, &board.backgrounds}) {
      for (int i = 0; i < board.columns; ++i) {
        for (int j = 0; j < board.rows; ++j) {
          if (CardSprite* card = (*layer)[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].get()) {
            card->getCardLayer()->setVisible(false);
          }
        }
      }
    }
    for (const qe::Ptr<qe::Sprite>& icon : startupTouch.icons) {
      if (icon) icon->setVisible(false);
    }
    winner->getCardLayer()->setVisible(true);  // the winning card stays on the goal display
  });

  poprate();
  addiq();
  if (isMilestone(board.level)) logflurry("Level_Finish", std::to_string(board.level), "Level");
}

void MainScene::wintimemode() {
  unscheduleUpdate();  // the clock stops at the win; the time bonus starts it again
  setinplay(false);
  hint.display = false;
  setlevelbuttons(false);
  pulseGoal(screens.goalDisplay.get(), 0.6f);
  after(*this, 0.7f, [this] { resetLabelColour(screens.goalLabel.get()); });
  after(*this, 0.6f, [this] { timemodesuccess(); });
}


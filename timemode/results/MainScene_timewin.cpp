// The results of a time game: the solved puzzles counted up, the best result ("BESTN") and
// the rank stamped on; and their removal.

#include <array>
#include <cstddef>
#include <string>

#include "app/MainScene.h"
#include "board/CardSprite.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "shell/Look.h"
#include "shell/SoundGate.h"
#include "shell/settings/SavedKeys.h"
#include "shell/text/UiTexts.h"
#include "timemode/TimeModeSupport.h"
#include "timemode/results/Ranks.h"

namespace {

using Phase = TimeModeState::Phase;

// The panel lies below the labels and the badge, which share kLabelZ.
constexpr int kPanelZ = 30;
constexpr int kLabelZ = 40;
constexpr float kSlide = look::kPanelSlide;
constexpr char kJapaneseFont[] = "jp.ttf";
constexpr qe::Color4B kTextColor = look::kText4;
constexpr qe::Color4B kRed{255, 0, 0, 255};
// These names must match the ones showtimewin gives its nodes. A node added there but not listed
// here would stay on the scene after hidetimewin.
constexpr std::array<const char*, 9> kResultNodes{
    "timesprite1", "timesprite2", "timelabel1", "timelabel2", "timelabel3",
    "timelabel4",  "timelabel5",  "timelabel6", "timelabel7"};

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The scene gets the label as a named child, so hidetimewin can find it later. The returned
// pointer is for the caller's own animations.
qe::Ptr<qe::Label> addLabel(MainScene& s, std::string_view text, std::string_view font, int size,
                            qe::Vec2 p, const char* name, qe::Color4B colour = kTextColor) {
  qe::Ptr<qe::Label> label = qe::Label::createWithTTF(text, font, static_cast<float>(size));
  label->setTextColor(colour);
  label->setPosition(p);
  s.addChild(label, kLabelZ, name);
  return label;
}

// Only visibility changes here: the cards stay in their grids and hidetimewin does not show them
// again. The clock returns in calltimenext when a new game is laid.
void hideBoard(MainScene& s) {
  for (const qe::Ptr<qe::Sprite>& icon : s.startupTouch.icons) {
    if (icon) icon->setVisible(false);
  }
  for (BoardState::Grid<CardSprite>* layer :
       {&s.board.cards, &s.board.ghosts, &s.board.movers, &s.board.backgrounds}) {
    for (int i = 0; i < s.board.columns; ++i) {
      for (int j = 0; j < s.board.rows; ++j) {
        // A grid cell may be empty, so each is tested before its layer is hidden.
        if (CardSprite* card = (*layer)[at(i)][at(j)].get()) {
          card->getCardLayer()->setVisible(false);
        }
      }
    }
  }
  if (qe::Node* clock = timemode::clockLabel(s)) clock->setVisible(false);
}

}  // namespace

void MainScene::showtimewin() {
  ++calls.showtimewin;
  // Only a game whose time is up has results, and only once.
  if (!timeMode.active || timeMode.phase != Phase::kTimeUp) return;
  // Leaving kTimeUp is what makes a second call return at the check above.
  timeMode.phase = Phase::kResults;
  timeMode.resultPending = false;
  if (screens.home) screens.home->setEnabled(true);

  // The counter names the puzzle left unsolved, so a counter of 7 means 6 solved.
  const int n = timeMode.counter;
  const int solved = n - 1;
  if (getIntegerForKey(settings::keys::kBestN) < solved) {
    setIntegerForKey(settings::keys::kBestN, solved);
  }
  // The rank goes by the counter, not by the solved count: 6 still gives B, while 7 gives A.
  const timeresults::Rank rank = timeresults::rankFor(n);
  logflurry("TimeModeRank", std::to_string(solved), "Clear", rank.text, "Rank");
  hideBoard(*this);

  const float w = layout.visibleSize.width;
  const float h = layout.visibleSize.height;
  qe::Ptr<qe::Sprite> panel = qe::Sprite::create("timemodewin.png");
  const qe::Vec2 c(w / 2, h / 2 - 100);
  panel->setPosition(c);
  // The panel grows from nothing during the first half second; the labels wait for it.
  panel->setScale(0);
  addChild(panel, kPanelZ, "timesprite1");
  panel->runAction(qe::ScaleTo::create(0.5f, 1));

  const int lang = language.index;
  const texts::Label praise = texts::rankPraise(lang, rank.index);
  const texts::Label levelClear = texts::uiText(lang, texts::UiText::TimeLevelClear);
  const texts::Label bestClear = texts::uiText(lang, texts::UiText::TimeBestClear);
  const texts::Label rankText = texts::uiText(lang, texts::UiText::TimeRank);
  // This is the best as read when the game started. The saved value may just have been raised
  // above, so reading it again would hide that a record was broken.
  const int best = timeMode.storedBest;
  // The order matters: the entries at 4, 5 and 6 are picked out by index below.
  std::array<qe::Ptr<qe::Label>, 7> labels{
      addLabel(*this, praise.text, praise.font, praise.size, c + qe::Vec2(0, 415), "timelabel1"),
      addLabel(*this, levelClear.text, levelClear.font, levelClear.size, c + qe::Vec2(-140, 225),
               "timelabel2"),
      addLabel(*this, bestClear.text, bestClear.font, bestClear.size, c + qe::Vec2(-140, 92),
               "timelabel3"),
      addLabel(*this, rankText.text, rankText.font, rankText.size, c + qe::Vec2(-140, -148),
               "timelabel4"),
      addLabel(*this, "", kJapaneseFont, 70, c + qe::Vec2(245, 225), "timelabel5"),
      addLabel(*this, std::to_string(best), kJapaneseFont, 70, c + qe::Vec2(245, 92),
               "timelabel6"),
      addLabel(*this, "new", kJapaneseFont, 35, c + qe::Vec2(318, 117), "timelabel7", kRed),
  };
  qe::Ptr<qe::Label> count = labels[4];
  qe::Ptr<qe::Label> bestLabel = labels[5];
  qe::Ptr<qe::Label> fresh = labels[6];
  fresh->setVisible(false);
  for (const qe::Ptr<qe::Label>& label : labels) {
    // Invisible at first, the labels fade in and grow from 0.5 s to 1 s, just in time for the
    // first count step at 1 s.
    label->setScale(0);
    label->setOpacity(0);
    label->runAction(qe::Sequence::create(
        qe::DelayTime::create(0.5f),
        qe::Spawn::create(qe::FadeIn::create(0.5f), qe::ScaleTo::create(0.5f, 1))));
  }

  // The count rises to the solved puzzles; the best follows it past the old best.
  for (int i = 0; i < n; ++i) {
    // The last step shows n - 1, the solved count.
    const bool last = i == n - 1;
    // With n = 7 and a countUp of 2, the steps come at 1 s, 1.33 s and so on up to 3 s. The labels
    // are captured as copies because the local pointers are gone once this method has returned.
    timemode::later(*this, timeresults::countUpTime(i, n, rank.countUp),
                    [i, last, best, count, bestLabel, fresh] {
                      const std::string shown = std::to_string(i);
                      // With an old best of 4 and 6 solved, this label stays at 4 until step 5,
                      // then shows 5 and 6.
                      if (best < i) bestLabel->setString(shown);
                      count->setString(shown);
                      if (i > 0) soundgate::playEffect("counter.mp3");
                      // A result equal to the old best is no record and leaves "new" hidden.
                      if (last && best < i) {
                        fresh->setVisible(true);
                        fresh->runAction(qe::Sequence::create(qe::ScaleTo::create(0.4f, 1.2f),
                                                              qe::ScaleTo::create(0.3f, 1)));
                        soundgate::playEffect("getcoin.mp3");
                      }
                    });
  }

  // The rank is stamped on.
  qe::Ptr<qe::Sprite> badge = qe::Sprite::create(rank.badge);
  badge->setPosition(c + qe::Vec2(250, -150));
  badge->setOpacity(0);
  addChild(badge, kLabelZ, "timesprite2");
  // A raw pointer, since a Ptr captured in the action would make the action hold the node it runs
  // on.
  qe::Sprite* b = badge.get();
  // The badge is blown up to 5 while still transparent, then shrinks to 1 within a second. With a
  // countUp of 2 it starts at 1.8 s and lands at 2.8 s, shortly before the last count step at 3 s.
  badge->runAction(qe::Sequence::create(
      qe::DelayTime::create(rank.countUp - 0.2f), qe::CallFunc::create([b] { b->setScale(5); }),
      qe::Spawn::create(qe::FadeIn::create(1), qe::EaseIn::create(qe::ScaleTo::create(1, 1), 3))));
  // The sound follows 0.1 s after the landing.
  timemode::later(*this, rank.countUp - 0.2f + 1 + 0.1f,
                  [] { soundgate::playEffect("stamp.mp3"); });
}

// Without a results screen no name is found and nothing happens. Otherwise each node slides
// sideways and removes itself at the end of its own sequence.
void MainScene::hidetimewin() {
  ++calls.hidetimewin;
  for (const char* name : kResultNodes) {
    if (qe::Node* node = getChildByName(name)) {
      node->setName("");  // a later results screen finds only its own nodes
      node->runAction(qe::Sequence::create(
          qe::EaseIn::create(qe::MoveBy::create(0.65f, qe::Vec2(kSlide, 0)), 5),
          qe::RemoveSelf::create()));
    }
  }
}

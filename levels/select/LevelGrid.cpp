/*
 * Builds the level-select grid as one node and moves it a group at a time. Each level is two
 * separate nodes, a MenuSprite showing its number and stars and a menu item taking the tap, so
 * showing, shifting and motion have to reach both. Everything is built hidden; the caller picks a
 * page with shiftGroup(), makes a group visible with showGroup() and brings it in with
 * runOnGroup(). All moves are relative and the page number is kept by the caller, so the two must
 * change together. Taps, arrows and strokes leave through the Actions callbacks.
 */
#include "levels/select/LevelGrid.h"

#include <cmath>
#include <string>

#include "app/Tags.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/actions/Actions.h"
#include "levels/flow/FlowSupport.h"
#include "levels/select/MenuSprite.h"
#include "levels/select/StrokeMenu.h"
#include "shell/Look.h"

namespace {

constexpr float kColumnPitch = 300;                         // places 0-2, 3-5, 6-8 in rows
constexpr std::array<float, 4> kRowY{1350, 1080, 810, 540};  // place 9 alone in the last row
constexpr float kArrowY = 300;
constexpr float kArrowInset = 130;
constexpr float kLayoutWidth = 1080;
constexpr float kCounterY = 1580;
constexpr float kStarIconScale = 0.7f;
constexpr qe::Color4B kTextColor = look::kText4;
constexpr qe::Color3B kDisabledTint = look::kUnavailable;
constexpr char kArrowHold[] = "levelgrid.arrows";

// Where a place of page 1 of a group sits once the group is open (before any page shift).
qe::Vec2 placeCentre(qe::Size screen, int place) {
  // By the division below place 9 would land in column 0 of row 3, so it is centred here instead.
  if (place == 9) return {screen.width / 2, kRowY[3]};
  const int column = place % 3;
  const int row = place / 3;
  return {screen.width / 2 + (static_cast<float>(column) - 1) * kColumnPitch,
          kRowY[static_cast<std::size_t>(row)]};
}

}  // namespace

qe::Ptr<LevelGrid> LevelGrid::create(qe::Size screen, Actions actions) {
  qe::Ptr<LevelGrid> grid = makeNode<LevelGrid>();
  // build() fails only when the menu cannot be made; the unfinished grid is then dropped and the
  // caller gets null.
  if (grid && !grid->build(screen, std::move(actions))) return nullptr;
  return grid;
}

int LevelGrid::levelAt(int group, int page, int place) {
  // Groups and pages count from 1, places from 0: group 2, page 3, place 4 is 40 + 20 + 4 + 1 =
  // 65.
  return kPages * kPerPage * (group - 1) + kPerPage * (page - 1) + place + 1;
}

int LevelGrid::firstPage(int group, int clearLevel) {
  // The first level not won is clearLevel + 1; group g holds clearLevel 40 (g - 1) .. 40 g - 1,
  // but a group's own first ten are page 1 either way.
  const int first = kPages * kPerPage * (group - 1) + (group == 1 ? 0 : kPerPage);
  const int last = kPages * kPerPage * group - 1;
  // Group 2 passes with 50 to 79. Page 1 is the answer for a group not yet reached, still in its
  // first ten or finished, and so for every group once clearLevel is 160.
  if (clearLevel < first || clearLevel > last) return 1;
  // For clearLevel 57 in group 2 this is 5 - 4 * 1 + 1 = 2, the page of levels 51 to 60, which
  // holds level 58.
  return clearLevel / kPerPage - kPages * (clearLevel / (kPages * kPerPage)) + 1;
}

int LevelGrid::starTotal(int group) {
  int total = 0;
  for (int level = levelAt(group, 1, 0); level <= levelAt(group, kPages, kPerPage - 1); ++level) {
    total += MenuSprite::savedStars(level);
  }
  return total;
}

bool LevelGrid::build(qe::Size screen, Actions actions) {
  screen_ = screen;
  actions_ = std::move(actions);
  menu_ = StrokeMenu::create(actions_.strokeBegan, actions_.strokeEnded);
  if (!menu_) return false;
  // With the menu at the grid's origin, an item and its button sit at the same spot when given the
  // same coordinates.
  menu_->setPosition(0, 0);

  // The star counter first, then the level buttons (the loading step's order).
  starIcon_ = qe::Sprite::create("star1.png");
  starIcon_->setScale(kStarIconScale);
  starIcon_->setPosition(screen.width / 2 - 110, kCounterY);
  starIcon_->setVisible(false);
  addChild(starIcon_);
  starLabel_ = qe::Label::createWithTTF("", "Nanami-Thin.otf", 70);
  starLabel_->setTextColor(kTextColor);
  starLabel_->setAnchorPoint({0, 0.5f});
  starLabel_->setPosition(screen.width / 2 - 50, kCounterY);
  starLabel_->setVisible(false);
  addChild(starLabel_);

  // The settings are read once for all 160 buttons.
  const int clearLevel = flowsupport::clearLevel();
  const std::array<int, kLevels + 1> stars = MenuSprite::savedStarsOfEveryLevel();
  for (int group = 1; group <= kGroups; ++group) {
    for (int page = 1; page <= kPages; ++page) {
      for (int place = 0; place < kPerPage; ++place) {
        const int level = levelAt(group, page, place);
        // Parked one screen above, pages one screen width apart.
        const qe::Vec2 at = placeCentre(screen, place) +
                            qe::Vec2(static_cast<float>(page - 1) * screen.width, screen.height);
        // A level is open up to one past clearLevel: with 0 only level 1 is, with 12 levels 1 to
        // 13 are.
        buttons_[index(level)] = MenuSprite::createMenuSprite(
            level, at.x, at.y, level <= clearLevel + 1, stars[static_cast<std::size_t>(level)]);
        buttons_[index(level)]->setVisible(false);
        addChild(buttons_[index(level)]);
        // Small enough for std::function to hold without allocating; the grid owns the items.
        items_[index(level)] = qe::MenuItemImage::create(
            "tmmenu.png", "", [this, level](qe::MenuItem*) { tapLevel(level); });
        items_[index(level)]->setPosition(at);
        items_[index(level)]->setVisible(false);
        menu_->addChild(items_[index(level)]);
      }
    }
  }

  left_ = qe::MenuItemImage::create("left.png", "", [this](qe::MenuItem*) {
    if (actions_.left) actions_.left();
  });
  right_ = qe::MenuItemImage::create("right.png", "", [this](qe::MenuItem*) {
    if (actions_.right) actions_.right();
  });
  // Inset from the edges of the 1080-wide layout, which stands centred on wider screens.
  const float layoutLeft = screen.width / 2 - kLayoutWidth / 2;
  left_->setPosition(layoutLeft + kArrowInset, kArrowY + screen.height);
  right_->setPosition(layoutLeft + kLayoutWidth - kArrowInset, kArrowY + screen.height);
  for (qe::MenuItemImage* arrow : {left_.get(), right_.get()}) {
    arrow->setDisabledColor(kDisabledTint);
    arrow->setVisible(false);
  }
  menu_->addChild(left_);
  menu_->addChild(right_);
  addChild(menu_, 1);

  return true;
}

void LevelGrid::tapLevel(int level) const {
  // Taps on locked levels are passed on as well; telling them apart is left to the callback.
  if (actions_.level) actions_.level(level);
}

MenuSprite* LevelGrid::button(int level) const {
  // index() would turn level 0 into a huge unsigned value, so the range is checked before it is
  // used.
  if (level < 1 || level > kLevels) return nullptr;
  return buttons_[index(level)].get();
}

qe::MenuItemImage* LevelGrid::item(int level) const {
  if (level < 1 || level > kLevels) return nullptr;
  return items_[index(level)].get();
}

void LevelGrid::showGroup(int group, bool shown) {
  for (int level = levelAt(group, 1, 0); level <= levelAt(group, kPages, kPerPage - 1); ++level) {
    button(level)->setVisible(shown);
    item(level)->setVisible(shown);
  }
  // The two arrows serve all four groups, so hiding one group also hides them.
  left_->setVisible(shown);
  right_->setVisible(shown);
}

// Adds to the present position: a second call with the same dx shifts the group twice as far.
void LevelGrid::shiftGroup(int group, float dx) {
  for (int level = levelAt(group, 1, 0); level <= levelAt(group, kPages, kPerPage - 1); ++level) {
    for (qe::Node* node : {static_cast<qe::Node*>(button(level)), static_cast<qe::Node*>(item(level))}) {
      node->setPositionX(node->getPositionX() + dx);
    }
  }
}

void LevelGrid::runOnGroup(int group, const qe::Action& motion, bool arrows, int tag) {
  auto run = [&](qe::Node* node) {
    // An action keeps the progress of the one node it runs on, so each node gets its own copy and
    // the caller's is only a pattern.
    qe::Ptr<qe::Action> copy = motion.clone();
    copy->setTag(tag);
    node->runAction(copy);
  };
  for (int level = levelAt(group, 1, 0); level <= levelAt(group, kPages, kPerPage - 1); ++level) {
    run(button(level));
    run(item(level));
  }
  if (arrows) {
    run(left_.get());
    run(right_.get());
  }
}

void LevelGrid::slidePage(int group, int dir) {
  const float d = static_cast<float>(dir);
  // The steps add up to (width + 60) - 100 + 60 - 20, exactly one screen width, so the page
  // overshoots, swings and lands in place. Changed numbers must keep that sum, or the pages drift
  // further with each turn.
  const qe::Ptr<qe::Action> motion = qe::Sequence::create(
      qe::EaseIn::create(qe::MoveBy::create(0.5f, {d * (screen_.width + 60), 0}), 2.5f),
      qe::MoveBy::create(0.15f, {-d * 100, 0}), qe::MoveBy::create(0.15f, {d * 60, 0}),
      qe::EaseOut::create(qe::MoveBy::create(0.15f, {-d * 20, 0}), 1.5f));
  runOnGroup(group, *motion, false, tags::kPageTurn);
}

void LevelGrid::bouncePage(int group, int dir) {
  const float d = static_cast<float>(dir);
  // Here 110 - 160 + 70 - 20 = 0: the page swings and comes back to where it was, as there is no
  // further page.
  const qe::Ptr<qe::Action> motion = qe::Sequence::create(
      qe::EaseIn::create(qe::MoveBy::create(0.25f, {d * 110, 0}), 1.5f),
      qe::MoveBy::create(0.1f, {-d * 160, 0}), qe::MoveBy::create(0.1f, {d * 70, 0}),
      qe::EaseOut::create(qe::MoveBy::create(0.1f, {-d * 20, 0}), 1.2f));
  runOnGroup(group, *motion, false, tags::kPageTurn);
}

void LevelGrid::nudgeArrow(int dir) {
  // The next page's arrow is the right one; it bumps the way the pages go.
  qe::MenuItemImage* arrow = dir < 0 ? right_.get() : left_.get();
  const float d = static_cast<float>(dir) * 50;
  arrow->runAction(qe::Sequence::create(qe::MoveBy::create(0.1f, {d, 0}),
                                        qe::MoveBy::create(0.1f, {-d, 0})));
}

void LevelGrid::holdArrows(float seconds) {
  left_->setEnabled(false);
  right_->setEnabled(false);
  // An earlier wait is dropped, or it would switch the arrows on in the middle of this hold.
  unschedule(kArrowHold);
  scheduleOnce(
      [this](float) {
        left_->setEnabled(true);
        right_->setEnabled(true);
      },
      seconds, kArrowHold);
}

void LevelGrid::showStars(int total) {
  starLabel_->setString(std::to_string(total) + "/120");
  for (qe::Node* node : {static_cast<qe::Node*>(starIcon_.get()), static_cast<qe::Node*>(starLabel_.get())}) {
    // A fade-out still running ends in Hide and would take the counter away again, so it is
    // stopped first.
    node->stopActionByTag(tags::kStarCounterFade);
    node->setVisible(true);
    node->setOpacity(0);
    qe::Ptr<qe::Action> fade =
        qe::Sequence::create(qe::DelayTime::create(0.2f), qe::FadeIn::create(0.3f));
    fade->setTag(tags::kStarCounterFade);
    node->runAction(fade);
  }
}

void LevelGrid::hideStars() {
  for (qe::Node* node : {static_cast<qe::Node*>(starIcon_.get()), static_cast<qe::Node*>(starLabel_.get())}) {
    node->stopActionByTag(tags::kStarCounterFade);
    qe::Ptr<qe::Action> fade = qe::Sequence::create(qe::FadeOut::create(0.3f), qe::Hide::create());
    fade->setTag(tags::kStarCounterFade);
    node->runAction(fade);
  }
}

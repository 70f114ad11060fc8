#pragma once
// The level grid: 160 level buttons in four groups of four pages of ten, each with a touch
// button on top, the two page arrows and the group's star counter. The grid holds nodes and
// their motion; MainScene decides when they move (levels/select/MainScene_select.cpp).
//
// Layout: pages of one group lie side by side one screen width apart; page p of a group is in
// view when the group's buttons are shifted by (1 - p) screen widths. Every group rests one
// screen height above the screen ("parked") and hidden until it is opened; the arrows rest
// there too.

#include <array>
#include <functional>

#include "engine/Node.h"

namespace qe {
class Action;
class Label;
class Touch;
class Menu;
class MenuItem;
class MenuItemImage;
class Sprite;
}  // namespace qe
class MenuSprite;

class LevelGrid : public qe::Node {
 public:
  static constexpr int kGroups = 4;
  static constexpr int kPages = 4;
  static constexpr int kPerPage = 10;
  static constexpr int kLevels = kGroups * kPages * kPerPage;

  struct Actions {
    std::function<void(int)> level;  // a level button was tapped
    std::function<void()> left;      // the left arrow
    std::function<void()> right;     // the right arrow
    // A finger that went down on a level button and was lifted far from where it started is
    // a swipe, not a tap: the grid hands it to the scene's stroke handler instead.
    std::function<void(qe::Touch*)> strokeBegan;
    std::function<void(qe::Touch*)> strokeEnded;
  };
  static qe::Ptr<LevelGrid> create(qe::Size screen, Actions actions);

  // level number = 40 (group - 1) + 10 (page - 1) + place + 1
  static int levelAt(int group, int page, int place);
  static int groupOf(int level) { return (level - 1) / (kPages * kPerPage) + 1; }
  // The page a group opens on for "CLEARLEVEL" = clearLevel: the page holding the first level
  // not yet won when that level lies in the group, else page 1.
  static int firstPage(int group, int clearLevel);
  // Sum of "LEVELSTARS" over the group's 40 levels.
  static int starTotal(int group);

  MenuSprite* button(int level) const;
  qe::MenuItemImage* item(int level) const;
  qe::MenuItemImage* leftArrow() const { return left_.get(); }
  qe::MenuItemImage* rightArrow() const { return right_.get(); }
  qe::Sprite* starIcon() const { return starIcon_.get(); }
  qe::Label* starLabel() const { return starLabel_.get(); }
  qe::Menu* menu() const { return menu_.get(); }

  // Shows or hides a group's buttons and items and the arrows. Only the open group is
  // shown: parked groups cost no drawing and take no taps.
  void showGroup(int group, bool shown);
  // Shifts the group's buttons and items at once (the first page chosen at start-up).
  void shiftGroup(int group, float dx);
  // Runs a copy of `motion` on each of the group's buttons and items (and, with `arrows`, on
  // both page arrows), tagged `tag`.
  void runOnGroup(int group, const qe::Action& motion, bool arrows, int tag);

  // Page turns: dir -1 shows the next page (the pages go left), +1 the previous one.
  void slidePage(int group, int dir);
  void bouncePage(int group, int dir);
  // The arrow of a turn bumps 50 units outwards and back.
  void nudgeArrow(int dir);
  // Both arrows off now, on again after `seconds` (a newer call restarts the wait).
  void holdArrows(float seconds);

  // The star counter: fades in showing "<total>/120", or fades out and hides.
  void showStars(int total);
  void hideStars();

 protected:
  LevelGrid() = default;
  friend class qe::Node;

 private:
  bool build(qe::Size screen, Actions actions);
  static std::size_t index(int level) { return static_cast<std::size_t>(level - 1); }
  void tapLevel(int level) const;

  Actions actions_;

  qe::Size screen_;
  std::array<qe::Ptr<MenuSprite>, kLevels> buttons_{};
  std::array<qe::Ptr<qe::MenuItemImage>, kLevels> items_{};
  qe::Ptr<qe::MenuItemImage> left_;
  qe::Ptr<qe::MenuItemImage> right_;
  qe::Ptr<qe::Menu> menu_;
  qe::Ptr<qe::Sprite> starIcon_;
  qe::Ptr<qe::Label> starLabel_;
};

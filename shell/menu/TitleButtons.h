#pragma once
// The title buttons: the mode set (classic, time) and the group set (easy, normal, hard,
// ultra). Each is a "menubuttonb.png" touch button with a label picture in the language over
// it. Both wait at the parking place, one slide left of the screen (centre x - 1240), and stand
// at the centre of the screen while shown. Buttons and labels move separately: the scene slides
// the touch buttons with `slideButtons` (switching them off and on) and the labels with
// `slideLabels` on the same schedule.
//
// Slide kinds: 1 the group set comes in, 2 it goes out (off the right edge, then back to the
// parking place), 3 the mode set comes in, 4 it goes out. A button coming in is switched on
// only when its slide ends; a button going out is switched off before it moves.

#include <array>
#include <functional>
#include <string_view>

#include "engine/Node.h"
#include "shell/Look.h"

namespace qe {
class Menu;
class MenuItemImage;
class Sprite;
class Touch;
}  // namespace qe

class TitleButtons : public qe::Node {
 public:
  // Top to bottom within each set; the group set first (its index is the group - 1).
  enum Button { kEasy, kNormal, kHard, kUltra, kClassic, kTime, kCount };
  static constexpr float kSlide = look::kPanelSlide;  // the 1080-wide layout's slide
  // The slide on this screen: 1240, or on a screen so wide that 1240 left of the centre is
  // still in sight, far enough that a parked button (600 wide) is out of it.
  float slideDistance() const { return slide_; }
  static constexpr float kGroupY[4] = {1160, 960, 760, 560};
  static constexpr float kModeY[2] = {1060, 860};

  struct Handlers {
    std::array<std::function<void()>, kCount> press;
    // A finger that went down on a button and strayed is a swipe: the scene's stroke handler
    // gets it (a swipe on the group menu leads back from anywhere).
    std::function<void(qe::Touch*)> strokeBegan;
    std::function<void(qe::Touch*)> strokeEnded;
  };
  // `centreX` is the screen's centre, `titleY` the place a chosen group's label goes to;
  // `labels` the label pictures in the current language, in Button order.
  static qe::Ptr<TitleButtons> create(float centreX, float titleY, Handlers handlers,
                                      const std::array<std::string_view, kCount>& labels);

  qe::MenuItemImage* button(int i) const { return buttons_[at(i)].get(); }
  const qe::Ptr<qe::Sprite>& label(int i) const { return labels_[at(i)]; }
  qe::Menu* menu() const { return menu_.get(); }
  float shownX() const { return centreX_; }
  float parkedX() const { return centreX_ - slide_; }
  static float placeY(int i);

  void slideButtons(int kind);
  void slideLabels(int kind);
  // Only a button that stands in its shown place with no slide under way is switched on:
  // parked buttons stay off.
  void enableShown();
  void disableAll();
  // Stands at its shown place and is not moving.
  bool isShown(int i) const;

  // A group opens: the other three group labels hide, the chosen one jumps to the title place
  // (0.5 s, one jump of 100) while scaling to 1.2 (0.3 s).
  void raiseGroupLabel(int group);
  // Its grid closes: the label goes back to its place and scale 1 (0.3 s), then the four
  // group labels show.
  void lowerGroupLabel(int group);
  void hideGroupLabels();
  // Back on the title screen: every group label parked, shown, at scale 1.
  void parkGroupLabels();
  // A level starts: every button and label parked at once and switched off; the group labels
  // hidden.
  void parkAll();

 protected:
  TitleButtons() = default;
  friend class qe::Node;

 private:
  static std::size_t at(int i) { return static_cast<std::size_t>(i); }
  bool build(float centreX, float titleY, Handlers handlers,
             const std::array<std::string_view, kCount>& labels);
  void slide(qe::Node& node, int kind, int i, bool switching);

  float centreX_ = 0;
  float titleY_ = 0;
  float slide_ = kSlide;
  std::array<qe::Ptr<qe::MenuItemImage>, kCount> buttons_{};
  std::array<qe::Ptr<qe::Sprite>, kCount> labels_{};
  qe::Ptr<qe::Menu> menu_;
};

#pragma once
// The menu bar at the bottom of the title screen: the menu button (three bars in a clipping
// node shaped like its round piece), the centre piece, two doors, five icons below the screen
// and the touch buttons over them. The bar holds the nodes and plays their motions; the scene
// decides when (shell/menu/MainScene_menu.cpp).
//
// Places, for the 1080-wide layout around the screen's centre x: the button, the centre piece
// and both doors at x 540; the icons at x 180, 360, 540, 720 and 900. Heights are measured
// from the bar line (123 above the bottom plus the layout margin): the bars at +38, 0 and
// -38, the icons 180 below the line while the bar is closed.

#include <array>
#include <functional>

#include "engine/Node.h"

namespace qe {
class ClippingNode;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace qe

class MenuBar : public qe::Node {
 public:
  // The icons left to right: stars and tips, sound, close, decorations, store.
  enum Icon { kStars, kSound, kClose, kDecorations, kStore, kIcons };
  static constexpr float kDoorSlide = 490;
  static constexpr float kIconRise = 180;
  static constexpr float kBarGap = 38;

  struct Handlers {
    std::function<void()> menu;                       // the menu button
    std::array<std::function<void()>, kIcons> icons;  // the touch buttons over the icons
  };
  static qe::Ptr<MenuBar> create(float centreX, float barLine, bool soundOn, Handlers handlers);

  // Opening, first stage: the bars turn into a cross, the centre piece shrinks away, the round
  // piece swells (0.3 s) and then `swollen` runs.
  void playOpening(std::function<void()> swollen);
  // Second stage: the round piece settles, the doors slide apart (0.35 s); when the right
  // door arrives the icons jump up one after another and `opened` runs at once.
  void playOpened(std::function<void()> opened);
  // Closing: everything goes back; `closed` runs when the bottom bar's turn ends (0.6 s).
  void playClosing(std::function<void()> closed);
  // A level starts: the doors open as the level's bar, the centre piece shrinks, the
  // menu button and its bars go. `shown` false; the title face back at once with true.
  void showTitleFace(bool shown);

  void setIconAreasVisible(bool visible);
  void setSoundIcon(bool soundOn);
  void hopSoundIcon();

  qe::MenuItemImage* menuArea() const { return menuArea_.get(); }
  qe::MenuItemImage* iconArea(int icon) const { return areas_[at(icon)].get(); }
  qe::Sprite* icon(int i) const { return icons_[at(i)].get(); }
  qe::Sprite* leftDoor() const { return leftDoor_.get(); }
  qe::Sprite* rightDoor() const { return rightDoor_.get(); }
  qe::Sprite* centrePiece() const { return centre_.get(); }
  qe::Sprite* roundPiece() const { return round_.get(); }
  qe::Sprite* bar(int i) const { return bars_[at(i)].get(); }  // 0 top, 1 middle, 2 bottom
  qe::Menu* menu() const { return menu_.get(); }

 protected:
  MenuBar() = default;
  friend class qe::Node;

 private:
  static std::size_t at(int i) { return static_cast<std::size_t>(i); }
  bool build(float centreX, float barLine, bool soundOn, Handlers handlers);
  // Every part to its closed place and look at once.
  void settleClosed();

  float centreX_ = 0;
  float barLine_ = 0;
  qe::Ptr<qe::Sprite> leftDoor_;
  qe::Ptr<qe::Sprite> rightDoor_;
  qe::Ptr<qe::Sprite> centre_;
  qe::Ptr<qe::Sprite> round_;
  qe::Ptr<qe::ClippingNode> clip_;
  std::array<qe::Ptr<qe::Sprite>, 3> bars_{};
  std::array<qe::Ptr<qe::Sprite>, kIcons> icons_{};
  qe::Ptr<qe::MenuItemImage> menuArea_;
  std::array<qe::Ptr<qe::MenuItemImage>, kIcons> areas_{};
  qe::Ptr<qe::Menu> menu_;
};

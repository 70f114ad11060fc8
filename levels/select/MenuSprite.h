#pragma once
// A level button of level select: the button picture (open or locked look), the best star
// rating and the level number. The same node also serves as the goal display above the board
// (setgoalnum). The container draws nothing; the picture (getCardLayer()) sits at its origin
// and carries the star sprite and the number label.

#include <array>

#include "engine/Sprite.h"

namespace qe {
class Label;
}

class MenuSprite : public qe::Sprite {
 public:
  // A button for level n at (x, y): its look follows "CLEARLEVEL" and "LEVELSTARS"+n.
  static qe::Ptr<MenuSprite> createMenuSprite(int n, float x, float y);
  // The same button with its look given: the level grid reads the settings once for all of
  // its buttons.
  static qe::Ptr<MenuSprite> createMenuSprite(int n, float x, float y, bool open, int stars);

  // Turns the button into the goal display showing `goal` (grey number, fades in later).
  void setgoalnum(int goal);
  // k = 1..3 shows that many stars; any other k shows none, unless stars were already won.
  void changestar(int k);
  void hidestar();
  void changenumbercolor();  // the open look's dark number
  // The open look: picture "menu4.png" and the dark number (a level just unlocked).
  void unlock();

  int getNumber() const { return number_; }
  qe::Sprite* getCardLayer() const { return picture_.get(); }
  qe::Label* getLabel() const { return label_.get(); }
  qe::Sprite* getStar() const { return star_.get(); }

  // Whether level n can be played now: n <= "CLEARLEVEL" + 1.
  static bool isOpen(int n);
  // The best rating saved for level n ("LEVELSTARS"+n; 0 when none).
  static int savedStars(int level);
  // savedStars of every level of the grid (index 1 to 160), read in one walk over the saved
  // ratings rather than a look-up per level.
  static std::array<int, 161> savedStarsOfEveryLevel();

 protected:
  MenuSprite() = default;
  friend class qe::Node;

 private:
  void build(int n, float x, float y, bool open, int stars);

  int number_ = 0;
  qe::Ptr<qe::Sprite> picture_;
  qe::Ptr<qe::Sprite> star_;
  qe::Ptr<qe::Label> label_;
};

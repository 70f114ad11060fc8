#pragma once
// The daily bonus panel: the banner, five day tiles, the title, a coin counter, the doubling
// button and the skip button, with a check mark on each day collected. Its parts wait 1240
// units left of their places, slide in to them and out 1240 units right of them; every slide
// goes to a fixed place, so a tap during a slide can never shift the panel. The scene decides
// what the buttons do and when.

#include <array>
#include <functional>

#include "engine/Node.h"
#include "shell/Look.h"

namespace qe {
class Label;
class Menu;
class MenuItemImage;
class MenuItemLabel;
class Sprite;
}  // namespace qe

class DailyPanel : public qe::Node {
 public:
  struct Handlers {
    std::function<void()> doubleCoins;
    std::function<void()> skip;
  };
  static qe::Ptr<DailyPanel> create(qe::Vec2 centre, Handlers handlers);

  static constexpr float kSlide = look::kPanelSlide;
  static constexpr float kSlideTime = 0.65f;

  // Slides in showing `coins`, with days 1..collected tinted and checked; both buttons off.
  void open(int language, int coins, int collected);
  // Slides out; the check marks are removed and the parts wait left again; then `done`.
  void close(std::function<void()> done);
  void dismiss();  // gone at once, back to the waiting place
  bool isOpen() const { return open_; }
  bool isClosing() const { return closing_; }

  // The stamp of day d (1..5): it lands at 1 s with "stamp.mp3" 0.1 s later (if sound is on),
  // and the tile greys over 1 s from 1 s.
  void stamp(int day);
  void enableButtons(bool doubling, bool skip);
  void setVideoLook(bool ready);  // white when a video is ready, grey otherwise

  // Where tile d (1..5) stands on the open panel, in the scene's space.
  qe::Vec2 tilePlace(int day) const;
  qe::Sprite* tile(int day) const { return tiles_[static_cast<std::size_t>(day - 1)].get(); }
  qe::Sprite* checkMark(int day) const;
  qe::MenuItemImage* doubleButton() const { return double_.get(); }
  qe::MenuItemLabel* skipButton() const { return skip_.get(); }
  qe::Sprite* coinIcon() const { return coinIcon_.get(); }
  qe::Label* coinLabel() const { return coinLabel_.get(); }
  qe::Label* title() const { return title_.get(); }
  qe::Node* content() const { return content_.get(); }

 protected:
  DailyPanel(qe::Vec2 centre, Handlers handlers);
  bool init() override;
  friend class qe::Node;

 private:
  void addCheckMark(int day);
  void slideTo(float x, std::function<void()> done);
  // Back to its waiting place, hidden, closed, with no check marks.
  void park();

  qe::Vec2 centre_;
  Handlers handlers_;
  qe::Ptr<qe::Node> content_;  // every part; it slides as one
  qe::Ptr<qe::Sprite> banner_;
  std::array<qe::Ptr<qe::Sprite>, 5> tiles_;
  qe::Ptr<qe::Label> title_;
  qe::Ptr<qe::Sprite> coinIcon_;
  qe::Ptr<qe::Label> coinLabel_;
  qe::Ptr<qe::MenuItemImage> double_;
  qe::Ptr<qe::Label> doubleText_;
  qe::Ptr<qe::Label> skipText_;
  qe::Ptr<qe::MenuItemLabel> skip_;
  qe::Ptr<qe::Menu> menu_;
  bool open_ = false;
  bool closing_ = false;
};

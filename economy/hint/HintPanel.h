#pragma once
// The Hint button's panel: the picture, three price buttons, the close and video buttons and
// the coin line. Its parts wait 1240 units left of their places and slide in and out by 1240;
// the scene decides what the buttons do.

#include <array>
#include <functional>

#include "engine/Node.h"
#include "shell/Look.h"

namespace qe {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace qe

class HintPanel : public qe::Node {
 public:
  struct Handlers {
    std::function<void(int units)> buy;  // a price button: 5, 10 or 15 units
    std::function<void()> close;
    std::function<void()> video;
  };
  // `centre` is the visible area's centre.
  static qe::Ptr<HintPanel> create(qe::Vec2 centre, Handlers handlers);

  static constexpr float kSlide = look::kPanelSlide;
  static constexpr float kSlideTime = 0.65f;
  static constexpr std::array<int, 3> kPrices{5, 10, 15};

  // Slides in with the language's picture and coin line; the price buttons appear when the
  // picture has arrived. The video button is white and enabled when a video is ready, grey
  // otherwise.
  void slideIn(int language, int coins, bool videoReady);
  // Slides out and back to the waiting places; `done` runs when the parts have arrived.
  void slideOut(std::function<void()> done);
  void showPrices(bool shown);
  void setCoins(int language, int coins);
  // The coin line scales to 1.1 and back (0.2 s each).
  void pulseCoins();
  void disableVideo();
  bool isOpen() const { return open_; }

  // Where the price button for `units` stands.
  qe::Vec2 pricePlace(int units) const;
  qe::MenuItemImage* priceButton(std::size_t i) const { return prices_[i].get(); }
  qe::MenuItemImage* closeButton() const { return close_.get(); }
  qe::MenuItemImage* videoButton() const { return video_.get(); }
  qe::Label* coinLine() const { return coinLine_.get(); }
  qe::Sprite* picture() const { return picture_.get(); }

 protected:
  HintPanel(qe::Vec2 centre, Handlers handlers);
  bool init() override;
  friend class qe::Node;

 private:
  // The parts that slide, each with its place on the open panel.
  std::array<qe::Node*, 4> sliding() const;
  std::array<qe::Vec2, 4> places() const;

  qe::Vec2 centre_;
  Handlers handlers_;
  qe::Ptr<qe::Sprite> picture_;
  std::array<qe::Ptr<qe::MenuItemImage>, 3> prices_;
  qe::Ptr<qe::MenuItemImage> close_;
  qe::Ptr<qe::MenuItemImage> video_;
  qe::Ptr<qe::Label> coinLine_;
  qe::Ptr<qe::Menu> menu_;
  bool open_ = false;
};

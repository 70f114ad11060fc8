#pragma once
// The decorations shop: its frame, a coin counter, the two tabs ("zsmenutop"), the close
// button and two scroll views ("scrollview1" backgrounds, "scrollview2" card faces), each
// holding an NMenu ("zsmenu") of items tagged with their numbers. An item shows its picture
// and, as child tag 1, its mark: the price icon "coin60.png" with the price as child tag 2,
// "usable.png" when owned or "checked.png" when in use. The parts wait 1240 units left of their
// places; slides go to fixed places. The scene decides what a tap buys.

#include <array>
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "shell/Look.h"

namespace qe {
class Label;
class Menu;
class MenuItemImage;
class MenuItemLabel;
class ScrollView;
class ScrollViewDelegate;
class Sprite;
}  // namespace qe
class NMenu;

class DecorationShop : public qe::Node {
 public:
  struct Handlers {
    std::function<void()> backgrounds;  // the tabs
    std::function<void()> cards;
    std::function<void(int category, int item)> item;
    std::function<void()> close;
  };
  using Prices = std::array<std::array<int, 16>, 2>;  // coins, [category - 1][item]
  static qe::Ptr<DecorationShop> create(qe::Vec2 centre, const Prices& prices,
                                        qe::ScrollViewDelegate* delegate, Handlers handlers);

  static constexpr float kSlide = look::kPanelSlide;
  static constexpr float kInTime = 0.65f;
  static constexpr float kOutTime = 0.5f;

  // What an item's mark shows.
  enum class Mark { Price, Usable, Checked };

  void open(int language, int coins);  // slides in on the backgrounds tab
  void close(std::function<void()> done);  // slides out, then hides and waits left again
  bool isOpen() const { return open_; }
  bool isClosing() const { return closing_; }

  void showTab(int category);  // 1 backgrounds, 2 card faces
  void setMark(int category, int item, Mark mark);
  Mark mark(int category, int item) const;
  void pulse(int category, int item);  // scale 0.9 in 0.1 s, back to 1 in 0.15 s
  void flashCoins();                   // red in 0.1 s, 0.4 s, back in 0.3 s

  qe::Label* coinLabel() const { return coinLabel_.get(); }
  qe::ScrollView* view(int category) const;
  NMenu* itemMenu(int category) const;
  qe::MenuItemImage* item(int category, int item) const;
  qe::MenuItemLabel* tab(int category) const;
  qe::MenuItemImage* closeButton() const { return close_.get(); }
  qe::Node* content() const { return content_.get(); }

 protected:
  DecorationShop(qe::Vec2 centre, const Prices& prices,
                 qe::ScrollViewDelegate* delegate, Handlers handlers);
  bool init() override;
  friend class qe::Node;

 private:
  void buildGrid(int category);

  qe::Vec2 centre_;
  Prices prices_;
  qe::ScrollViewDelegate* delegate_;
  Handlers handlers_;
  qe::Ptr<qe::Node> content_;
  qe::Ptr<qe::Sprite> frame_;
  qe::Ptr<qe::Sprite> coinIcon_;
  qe::Ptr<qe::Label> coinLabel_;
  qe::Ptr<qe::Menu> tabs_;
  std::array<qe::Ptr<qe::MenuItemLabel>, 2> tabItems_;
  std::array<qe::Ptr<qe::Label>, 2> tabTexts_;
  qe::Ptr<qe::MenuItemImage> close_;
  std::array<qe::Ptr<qe::ScrollView>, 2> views_;
  std::array<qe::Ptr<NMenu>, 2> menus_;
  std::array<std::vector<qe::Ptr<qe::MenuItemImage>>, 2> items_;
  bool open_ = false;
  bool closing_ = false;
};

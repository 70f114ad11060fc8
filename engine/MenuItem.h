#pragma once
// Buttons of a Menu. An item is pressed (selected look) while a finger that went down on it
// stays on it, and is activated when that finger is lifted on it. A disabled item ignores
// touches and shows its disabled look.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Node.h"

namespace qe {

class Sprite;

class MenuItem : public Node {
 public:
  using Callback = std::function<void(MenuItem*)>;

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  // Runs the call-back (if enabled). The item stays alive until the call-back returns.
  virtual void activate();
  virtual void selected();
  virtual void unselected();
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }
  // The item's rectangle in its parent's space.
  Rect rect() const { return getBoundingBox(); }

 protected:
  MenuItem() { setAnchorPoint({0.5f, 0.5f}); }
  friend class Node;

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

// An item showing one of three nodes: normal, selected (while pressed), disabled. Without a
// selected or disabled node the normal one is shown instead. With a disabled colour set the
// item is also tinted by it while disabled.
class MenuItemSprite : public MenuItem {
 public:
  static Ptr<MenuItemSprite> create(const Ptr<Node>& normal, const Ptr<Node>& selected,
                                    Callback callback);
  static Ptr<MenuItemSprite> create(const Ptr<Node>& normal, const Ptr<Node>& selected,
                                    const Ptr<Node>& disabled, Callback callback);

  void setNormalImage(const Ptr<Node>& node);
  void setSelectedImage(const Ptr<Node>& node);
  void setDisabledImage(const Ptr<Node>& node);
  Node* getNormalImage() const { return normal_.get(); }
  Node* getSelectedImage() const { return selected_.get(); }
  Node* getDisabledImage() const { return disabled_.get(); }

  void setDisabledColor(Color3B color);
  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;
  void setColor(Color3B color) override;  // the look while enabled

 protected:
  MenuItemSprite() = default;
  bool initWithNodes(const Ptr<Node>& normal, const Ptr<Node>& selected,
                     const Ptr<Node>& disabled, Callback callback);
  void replaceImage(Ptr<Node>& slot, const Ptr<Node>& node);
  void updateLook();
  friend class Node;

 private:
  Ptr<Node> normal_;
  Ptr<Node> selected_;
  Ptr<Node> disabled_;
  Color3B enabledColor_ = kWhite;
  std::optional<Color3B> disabledColor_;
};

// MenuItemSprite with images by bare file name; an empty name means "none".
class MenuItemImage : public MenuItemSprite {
 public:
  static Ptr<MenuItemImage> create(std::string_view normal, std::string_view selected,
                                   Callback callback);
  static Ptr<MenuItemImage> create(std::string_view normal, std::string_view selected,
                                   std::string_view disabled, Callback callback);
  void setNormalImageFile(std::string_view file);
  void setSelectedImageFile(std::string_view file);
  void setDisabledImageFile(std::string_view file);

 protected:
  MenuItemImage() = default;
  friend class Node;
};

// An item showing a label (or any node). Pressed it grows to 1.1 times its scale; disabled it
// is tinted with the disabled colour (126, 126, 126 unless set).
class MenuItemLabel : public MenuItem {
 public:
  static Ptr<MenuItemLabel> create(const Ptr<Node>& label, Callback callback = {});
  Node* getLabel() const { return label_.get(); }
  void setLabel(const Ptr<Node>& label);
  void setDisabledColor(Color3B color);
  Color3B getDisabledColor() const { return disabledColor_; }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;
  void setColor(Color3B color) override;  // the look while enabled
  // Keeps the item's size equal to the label's, which changes with its text.
  void visit(DrawContext& ctx, const Affine& parentWorld, Color4B parentLook) override;

 protected:
  MenuItemLabel() { setVisitedWhenHidden(true); }  // its visit keeps the size, hidden too
  friend class Node;

 private:
  Ptr<Node> label_;
  Color3B enabledColor_ = kWhite;
  Color3B disabledColor_{126, 126, 126};
  float scaleBeforePress_ = 1;
};

}  // namespace qe

/*
 * Keeps an item's enabled and pressed flags and gives them a look: a swap between up to three
 * child nodes, or a label that grows when pressed and changes tint when disabled. MenuItem holds
 * the flags and runs the call-back, and the subclasses override its setters to refresh what is
 * shown. In MenuItemSprite, changes of flag, image or colour end in updateLook, which works out
 * the whole look afresh.
 */
#include "engine/MenuItem.h"

#include "engine/Sprite.h"

namespace qe {

// --- MenuItem ---

void MenuItem::activate() {
  // Calling an empty std::function throws, so an item without a call-back does nothing instead.
  if (!enabled_ || !callback_) return;
  const Ptr<Node> keepAlive = shared_from_this();
  const Callback callback = callback_;  // the call-back may replace itself
  callback(this);
}

void MenuItem::selected() { selected_ = true; }
void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Cleared directly, not through unselected(), so a subclass that changes its look when pressed
  // must undo that in its own setEnabled.
  if (!enabled) selected_ = false;
}

// --- MenuItemSprite ---

Ptr<MenuItemSprite> MenuItemSprite::create(const Ptr<Node>& normal, const Ptr<Node>& selected,
                                           Callback callback) {
  return create(normal, selected, nullptr, std::move(callback));
}

Ptr<MenuItemSprite> MenuItemSprite::create(const Ptr<Node>& normal, const Ptr<Node>& selected,
                                           const Ptr<Node>& disabled, Callback callback) {
  Ptr<MenuItemSprite> item = allocateNode<MenuItemSprite>();
  if (!item->initWithNodes(normal, selected, disabled, std::move(callback))) return nullptr;
  return item;  // moved out, not copied (a copy's count change is an atomic operation)
}

bool MenuItemSprite::initWithNodes(const Ptr<Node>& normal, const Ptr<Node>& selected,
                                   const Ptr<Node>& disabled, Callback callback) {
  if (!init()) return false;
  setCallback(std::move(callback));
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

void MenuItemSprite::replaceImage(Ptr<Node>& slot, const Ptr<Node>& node) {
  // Without this test the node would be removed with cleanup, which stops its actions, and then
  // added again.
  if (slot == node) return;
  if (slot) removeChild(slot.get(), true);
  slot = node;
  if (node) {
    node->setAnchorPoint({0, 0});
    node->setPosition(0, 0);
    addChild(node);
  }
  // The new node brings its own visibility, and the fallback may change: taking the disabled node
  // from a disabled item shows the normal one again.
  updateLook();
}

void MenuItemSprite::setNormalImage(const Ptr<Node>& node) {
  replaceImage(normal_, node);
  // Only the normal node sets the size, and with it the touch area; a null node leaves the last
  // size.
  if (node) setContentSize(node->getContentSize());
}
void MenuItemSprite::setSelectedImage(const Ptr<Node>& node) { replaceImage(selected_, node); }
void MenuItemSprite::setDisabledImage(const Ptr<Node>& node) { replaceImage(disabled_, node); }

// In this class selected_ is a node; the pressed flag of the same name is private to MenuItem and
// read through isSelected().
void MenuItemSprite::updateLook() {
  Node* shown = normal_.get();
  if (!isEnabled() && disabled_) {
    shown = disabled_.get();
  } else if (isEnabled() && isSelected() && selected_) {
    shown = selected_.get();
  }
  for (Node* n : {normal_.get(), selected_.get(), disabled_.get()}) {
    if (n) n->setVisible(n == shown);
  }
  // Node's version is named because this class's setColor would store the tint as enabledColor_
  // and call updateLook again without end.
  Node::setColor(!isEnabled() && disabledColor_ ? *disabledColor_ : enabledColor_);
}

void MenuItemSprite::setDisabledColor(Color3B color) {
  disabledColor_ = color;
  updateLook();
}

void MenuItemSprite::setColor(Color3B color) {
  enabledColor_ = color;
  updateLook();
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  updateLook();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateLook();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateLook();
}

// --- MenuItemImage ---

namespace {
Ptr<Node> spriteOrNull(std::string_view file) {
  if (file.empty()) return nullptr;
  return Sprite::create(file);
}
}  // namespace

Ptr<MenuItemImage> MenuItemImage::create(std::string_view normal, std::string_view selected,
                                         Callback callback) {
  return create(normal, selected, {}, std::move(callback));
}

Ptr<MenuItemImage> MenuItemImage::create(std::string_view normal, std::string_view selected,
                                         std::string_view disabled, Callback callback) {
  Ptr<MenuItemImage> item = allocateNode<MenuItemImage>();
  if (!item->initWithNodes(spriteOrNull(normal), spriteOrNull(selected), spriteOrNull(disabled),
                           std::move(callback))) {
    return nullptr;
  }
  return item;
}

void MenuItemImage::setNormalImageFile(std::string_view file) { setNormalImage(spriteOrNull(file)); }
void MenuItemImage::setSelectedImageFile(std::string_view file) {
  setSelectedImage(spriteOrNull(file));
}
void MenuItemImage::setDisabledImageFile(std::string_view file) {
  setDisabledImage(spriteOrNull(file));
}

// --- MenuItemLabel ---

Ptr<MenuItemLabel> MenuItemLabel::create(const Ptr<Node>& label, Callback callback) {
  Ptr<MenuItemLabel> item = allocateNode<MenuItemLabel>();
  if (!item->init()) return nullptr;
  item->setCallback(std::move(callback));
  item->setLabel(label);
  return item;
}

void MenuItemLabel::setLabel(const Ptr<Node>& label) {
  if (label_) removeChild(label_.get(), true);
  label_ = label;
  if (!label) return;
  label->setAnchorPoint({0, 0});
  label->setPosition(0, 0);
  addChild(label);
  setContentSize(label->getContentSize());
}

void MenuItemLabel::visit(DrawContext& ctx, const Affine& parentWorld, Color4B parentLook) {
  // Done before the base call so that this frame's transform uses the new size: with anchor 0.5, a
  // label growing from 100 to 200 wide moves the anchor point from 50 to 100 and stays centred.
  if (label_ && label_->getContentSize() != getContentSize()) setContentSize(label_->getContentSize());
  MenuItem::visit(ctx, parentWorld, parentLook);
}

void MenuItemLabel::setColor(Color3B color) {
  enabledColor_ = color;
  if (isEnabled()) Node::setColor(color);
}

void MenuItemLabel::setDisabledColor(Color3B color) {
  disabledColor_ = color;
  if (!isEnabled()) Node::setColor(color);
}

void MenuItemLabel::selected() {
  // A repeated call would save the grown scale: from 1 the item would go to 1.1, then 1.21, and
  // return only to 1.1.
  if (!isEnabled() || isSelected()) return;
  MenuItem::selected();
  scaleBeforePress_ = getScale();
  setScale(scaleBeforePress_ * 1.1f);
}

void MenuItemLabel::unselected() {
  if (!isSelected()) return;
  MenuItem::unselected();
  setScale(scaleBeforePress_);
}

void MenuItemLabel::setEnabled(bool enabled) {
  // Must precede the base call, which clears the pressed flag: unselected() would then return
  // early and leave the item enlarged.
  if (!enabled) unselected();
  MenuItem::setEnabled(enabled);
  Node::setColor(enabled ? enabledColor_ : disabledColor_);
}

}  // namespace qe

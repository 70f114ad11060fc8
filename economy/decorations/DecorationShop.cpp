/*
 * Builds the whole shop once, both item grids included, under a single content node, so opening
 * and closing only fill in texts, show that node and slide it. Taps leave through the handlers,
 * and nothing here changes a mark or a counter in answer: the caller does that through the public
 * methods. An item's mark is not stored apart from the picture; it is read back from the texture
 * in use. Categories count from 1 while the arrays count from 0, so lookups go through one
 * conversion.
 */
#include "economy/decorations/DecorationShop.h"

#include <string>

#include "app/Tags.h"
#include "board/CardLook.h"
#include "economy/decorations/Decorations.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "levels/select/NMenu.h"
#include "shell/Look.h"
#include "shell/text/UiTexts.h"

namespace {

constexpr qe::Color3B kText = look::kText;
constexpr qe::Color4B kTextColor = look::kText4;
constexpr qe::Color3B kOtherTab = look::kUnavailable;
constexpr qe::Color3B kRed{255, 0, 0};
// The price hangs under the mark and the mark under the item, so a price is reached in two steps,
// by these tags.
constexpr int kMarkTag = 1;
constexpr int kPriceTag = 2;
const qe::Size kViewSize{900, 1250};
constexpr float kColumnGap = 440;

float rowPitch(int category) { return category == decorations::kBackgrounds ? 480.0f : 380.0f; }
// Category 0 would wrap round to a huge index, so callers must pass 1 or 2; the public getters
// check this first.
std::size_t slot(int category) { return static_cast<std::size_t>(category - 1); }

const char* markImage(DecorationShop::Mark m) {
  switch (m) {
    case DecorationShop::Mark::Usable: return "usable.png";
    case DecorationShop::Mark::Checked: return "checked.png";
    default: return "coin60.png";
  }
}

}  // namespace

DecorationShop::DecorationShop(qe::Vec2 centre, const Prices& prices,
                               qe::ScrollViewDelegate* delegate, Handlers handlers)
    : centre_(centre), prices_(prices), delegate_(delegate), handlers_(std::move(handlers)) {}

qe::Ptr<DecorationShop> DecorationShop::create(qe::Vec2 centre, const Prices& prices,
                                               qe::ScrollViewDelegate* delegate,
                                               Handlers handlers) {
  return makeNode<DecorationShop>(centre, prices, delegate, std::move(handlers));
}

bool DecorationShop::init() {
  if (!qe::Node::init()) return false;
  content_ = qe::Node::create();
  content_->setPosition(-kSlide, 0);
  content_->setVisible(false);
  addChild(content_, 0);

  frame_ = qe::Sprite::create("zswaku.png");
  frame_->setPosition(centre_);
  content_->addChild(frame_, 0);

  coinIcon_ = qe::Sprite::create("coin1.png");
  coinIcon_->setPosition(centre_ + qe::Vec2(-100, 820));
  content_->addChild(coinIcon_, 2);
  coinLabel_ = qe::Label::createWithTTF("", cardlook::kFont, 60);
  coinLabel_->setColor(kText);  // the node's colour, so the red flash tints it
  coinLabel_->setAnchorPoint(qe::Vec2(0, 0.5f));
  // The label is a child of the icon, so its place is measured from the icon's own corner. With
  // its anchor at the left edge, a longer number grows to the right, away from the icon.
  const qe::Size icon = coinIcon_->getContentSize();
  coinLabel_->setPosition(icon.width + 10, icon.height / 2);
  coinIcon_->addChild(coinLabel_, 1);

  for (int c = 1; c <= 2; ++c) {
    tabTexts_[slot(c)] = qe::Label::createWithTTF("", "jp.ttf", 70);
    tabItems_[slot(c)] = qe::MenuItemLabel::create(tabTexts_[slot(c)], [this, c](qe::MenuItem*) {
      const auto& go = c == decorations::kBackgrounds ? handlers_.backgrounds : handlers_.cards;
      if (go) go();
    });
    tabItems_[slot(c)]->setTag(c);
    tabItems_[slot(c)]->setPosition(centre_ + qe::Vec2(c == 1 ? -200.0f : 200.0f, 700));
  }
  tabs_ = qe::Menu::create({tabItems_[0], tabItems_[1]});
  tabs_->setName("zsmenutop");
  tabs_->setPosition(0, 0);
  content_->addChild(tabs_, 2);

  close_ = qe::MenuItemImage::create("closestore.png", "", [this](qe::MenuItem*) {
    if (handlers_.close) handlers_.close();
  });
  close_->setPosition(centre_ + qe::Vec2(0, -800));
  qe::Ptr<qe::Menu> closeMenu = qe::Menu::create({close_});
  closeMenu->setPosition(0, 0);
  content_->addChild(closeMenu, 2);

  // Both grids must exist before showTab, which uses the two views without a null check.
  buildGrid(decorations::kBackgrounds);
  buildGrid(decorations::kCardFaces);
  showTab(decorations::kBackgrounds);
  return true;
}

void DecorationShop::buildGrid(int category) {
  const int count = decorations::itemCount(category);
  // Two items to a row, rounded up so that an odd last item still gets one: 8 backgrounds make 4
  // rows and a height of 1920, 14 card faces make 7 rows and 2660.
  const int rows = (count + 1) / 2;
  const float pitch = rowPitch(category);
  const qe::Size contentSize{kViewSize.width, pitch * static_cast<float>(rows)};

  qe::Ptr<qe::ScrollView> view = qe::ScrollView::create(kViewSize);
  view->setName(category == decorations::kBackgrounds ? "scrollview1" : "scrollview2");
  view->setDirection(qe::ScrollView::Direction::Vertical);
  view->setContentSize(contentSize);
  view->setPosition(centre_ - qe::Vec2(kViewSize.width / 2, kViewSize.height / 2 + 40));
  view->setDelegate(delegate_);
  content_->addChild(view, 1);

  qe::Ptr<NMenu> menu = NMenu::create();
  menu->setName("zsmenu");
  menu->setPosition(0, 0);
  menu->setTouchlimit(view.get());
  std::vector<qe::Ptr<qe::MenuItemImage>>& items = items_[slot(category)];
  for (int i = 0; i < count; ++i) {
    // Even items stand in the left column at x 230, odd ones in the right at 670. Rows are counted
    // down from the top of the content: backgrounds 0 and 1 are at y 1680, 2 and 3 at 1200.
    const qe::Vec2 at(kViewSize.width / 2 + (i % 2 == 0 ? -kColumnGap / 2 : kColumnGap / 2),
                      contentSize.height - pitch * (static_cast<float>(i / 2) + 0.5f));
    if (category == decorations::kCardFaces) {
      qe::Ptr<qe::Sprite> back = qe::Sprite::create("zscardbg.png");
      back->setPosition(at);
      view->addChild(back, 0);
    }
    qe::Ptr<qe::MenuItemImage> item = qe::MenuItemImage::create(
        decorations::itemImage(category, i), "", [this, category, i](qe::MenuItem*) {
          if (handlers_.item) handlers_.item(category, i);
        });
    item->setTag(i);
    item->setPosition(at);
    const qe::Size size = item->getContentSize();
    // The first picture is the one for Mark::Price, with the price visible, so mark() gives a
    // proper answer before any setMark.
    qe::Ptr<qe::Sprite> markSprite = qe::Sprite::create("coin60.png");
    markSprite->setTag(kMarkTag);
    // On the picture's foot for a background, below the card for a card face.
    const float markY = category == decorations::kBackgrounds ? 50.0f : -50.0f;
    markSprite->setPosition(size.width / 2 - 50, markY);
    item->addChild(markSprite, 1);
    qe::Ptr<qe::Label> price = qe::Label::createWithTTF(
        std::to_string(prices_[slot(category)][static_cast<std::size_t>(i)]), "jp.ttf", 50);
    price->setTextColor(kTextColor);
    price->setTag(kPriceTag);
    price->setAnchorPoint(qe::Vec2(0, 0.5f));
    const qe::Size markSize = markSprite->getContentSize();
    price->setPosition(markSize.width + 10, markSize.height / 2);
    markSprite->addChild(price, 1);
    menu->addChild(item);
    // Pushed in item order, since item() uses the item's number as its index here.
    items.push_back(item);
  }
  view->addChild(menu, 1);
  // The offset is negative because the content is taller than the view: 1250 - 1920 = -670 for
  // backgrounds, 1250 - 2660 = -1410 for card faces.
  view->setContentOffset(qe::Vec2(0, kViewSize.height - contentSize.height));  // the first row
  views_[slot(category)] = view;
  menus_[slot(category)] = menu;
}

// Also works while the shop is sliding out: the running slide is stopped and the parts start again
// from the left. The stopped slide never reaches its last step, so the callback given to that
// close is not called.
void DecorationShop::open(int language, int coins) {
  open_ = true;
  closing_ = false;
  for (int c = 1; c <= 2; ++c) {
    const texts::Label t = texts::uiText(
        language, c == 1 ? texts::UiText::ShopBackgrounds : texts::UiText::ShopCards);
    tabTexts_[slot(c)]->setFontFile(t.font);
    tabTexts_[slot(c)]->setString(t.text);
  }
  // A flash cut short could leave the counter red, so the colour is set back as well.
  coinLabel_->stopAllActions();
  coinLabel_->setColor(kText);
  coinLabel_->setString(std::to_string(coins));
  showTab(decorations::kBackgrounds);
  content_->stopAllActionsByTag(tags::kShopSlide);
  content_->setPosition(-kSlide, 0);
  content_->setVisible(true);
  auto in = qe::EaseIn::create(qe::MoveTo::create(kInTime, qe::Vec2(0, 0)), 5);
  in->setTag(tags::kShopSlide);
  content_->runAction(in);
}

// A call while the shop is shut or already sliding out is ignored, and its callback is dropped.
// During the slide isOpen() and isClosing() are both true.
void DecorationShop::close(std::function<void()> done) {
  if (!open_ || closing_) return;
  closing_ = true;
  content_->stopAllActionsByTag(tags::kShopSlide);
  auto out = qe::Sequence::create(
      qe::EaseIn::create(qe::MoveTo::create(kOutTime, qe::Vec2(kSlide, 0)), 5),
      qe::CallFunc::create([this, done = std::move(done)] {
        content_->setVisible(false);
        content_->setPosition(-kSlide, 0);
        open_ = false;
        closing_ = false;
        if (done) done();
      }));
  out->setTag(tags::kShopSlide);
  content_->runAction(out);
}

void DecorationShop::showTab(int category) {
  for (int c = 1; c <= 2; ++c) {
    tabItems_[slot(c)]->setColor(c == category ? kText : kOtherTab);
    views_[slot(c)]->setVisible(c == category);
  }
}

// Only the texture changes, so the price label stays in place under the mark and is merely hidden
// for owned items.
void DecorationShop::setMark(int category, int index, Mark m) {
  qe::MenuItemImage* it = item(category, index);
  if (it == nullptr) return;
  auto* markSprite = it->getChildByTag<qe::Sprite>(kMarkTag);
  markSprite->setTexture(markImage(m));
  markSprite->getChildByTag(kPriceTag)->setVisible(m == Mark::Price);
}

// The names compared here must stay the same as those in markImage. An item that does not exist
// reads as Price.
DecorationShop::Mark DecorationShop::mark(int category, int index) const {
  qe::MenuItemImage* it = item(category, index);
  if (it == nullptr) return Mark::Price;
  const auto* markSprite = it->getChildByTag<qe::Sprite>(kMarkTag);
  if (markSprite->getTextureName() == "checked.png") return Mark::Checked;
  if (markSprite->getTextureName() == "usable.png") return Mark::Usable;
  return Mark::Price;
}

void DecorationShop::pulse(int category, int index) {
  qe::MenuItemImage* it = item(category, index);
  if (it == nullptr) return;
  it->stopAllActionsByTag(tags::kItemPulse);
  // A tap during a pulse would otherwise start the next one from a partly shrunk picture.
  it->setScale(1);
  auto p = qe::Sequence::create(qe::ScaleTo::create(0.1f, 0.9f), qe::ScaleTo::create(0.15f, 1));
  p->setTag(tags::kItemPulse);
  it->runAction(p);
}

// A new flash replaces the running one and starts from whatever tint that had reached; it still
// ends on the normal colour, 0.8 s later.
void DecorationShop::flashCoins() {
  coinLabel_->stopAllActionsByTag(tags::kCounterFlash);
  auto flash = qe::Sequence::create(qe::TintTo::create(0.1f, kRed), qe::DelayTime::create(0.4f),
                                    qe::TintTo::create(0.3f, kText));
  flash->setTag(tags::kCounterFlash);
  coinLabel_->runAction(flash);
}

qe::ScrollView* DecorationShop::view(int category) const {
  return category == 1 || category == 2 ? views_[slot(category)].get() : nullptr;
}

NMenu* DecorationShop::itemMenu(int category) const {
  return category == 1 || category == 2 ? menus_[slot(category)].get() : nullptr;
}

// The check covers the category too, as an unknown one has no items. It relies on buildGrid having
// made exactly itemCount items.
qe::MenuItemImage* DecorationShop::item(int category, int index) const {
  if (!decorations::validItem(category, index)) return nullptr;
  return items_[slot(category)][static_cast<std::size_t>(index)].get();
}

qe::MenuItemLabel* DecorationShop::tab(int category) const {
  return category == 1 || category == 2 ? tabItems_[slot(category)].get() : nullptr;
}

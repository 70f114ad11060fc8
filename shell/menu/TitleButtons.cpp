/*
 * Holds the title buttons and their labels, slides them in two sets, groups and modes, and lifts a
 * chosen group's label to the title place. Parts wait parked at the left, slide in, leave to the
 * right and are then put back at the left for the next entry. Buttons and labels move through
 * separate calls that share slide(), so the caller gives both the same kind to keep a label on its
 * button. Slides and group-label moves carry different tags, so one can be stopped without the
 * other.
 */
#include "shell/menu/TitleButtons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Tags.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "levels/select/StrokeMenu.h"

namespace {

constexpr int kLabelZ = 1;  // labels over their buttons
constexpr float kSlideTime = 0.35f;
constexpr float kGroupLabelTime = 0.3f;
constexpr float kParkedClearance = 620;  // a parked button's centre left of the screen's edge

// Kind 1 is groups in, 2 groups out, 3 modes in and 4 modes out; these two tests split the number
// into set and direction.
bool isGroupSet(int kind) { return kind == 1 || kind == 2; }
bool comesIn(int kind) { return kind == 1 || kind == 3; }

}  // namespace

qe::Ptr<TitleButtons> TitleButtons::create(float centreX, float titleY, Handlers handlers,
                                           const std::array<std::string_view, kCount>& labels) {
  qe::Ptr<TitleButtons> node = makeNode<TitleButtons>();
  if (node && !node->build(centreX, titleY, std::move(handlers), labels)) return nullptr;
  return node;
}

float TitleButtons::placeY(int i) {
  // The modes have a table of their own, so kClassic reads kModeY[0].
  return i < kClassic ? kGroupY[at(i)] : kModeY[at(i - kClassic)];
}

bool TitleButtons::build(float centreX, float titleY, Handlers handlers,
                         const std::array<std::string_view, kCount>& labels) {
  centreX_ = centreX;
  titleY_ = titleY;
  // The distance grows with the screen so that parts clear its edge: a centreX of 540 asks for at
  // least 540 + 620 = 1160, and kSlide is the lower limit.
  slide_ = std::max(kSlide, centreX + kParkedClearance);
  std::vector<qe::Ptr<qe::MenuItem>> items;
  for (int i = 0; i < kCount; ++i) {
    std::function<void()> handler = std::move(handlers.press[at(i)]);
    buttons_[at(i)] = qe::MenuItemImage::create("menubuttonb.png", "",
                                                [handler](qe::MenuItem*) {
                                                  if (handler) handler();
                                                });
    buttons_[at(i)]->setPosition(parkedX(), placeY(i));
    buttons_[at(i)]->setEnabled(false);  // parked: off until a slide brings it in
    items.push_back(buttons_[at(i)]);
    labels_[at(i)] = qe::Sprite::create(std::string(labels[at(i)]));
    labels_[at(i)]->setPosition(parkedX(), placeY(i));
    addChild(labels_[at(i)], kLabelZ);
  }
  menu_ = StrokeMenu::create(std::move(handlers.strokeBegan), std::move(handlers.strokeEnded));
  if (!menu_) return false;
  for (const qe::Ptr<qe::MenuItem>& item : items) menu_->addChild(item);
  menu_->setPosition(0, 0);
  addChild(menu_, 0);
  return true;
}

void TitleButtons::slide(qe::Node& node, int kind, int i, bool switching) {
  // `switching` is true only for buttons, which is what makes this cast valid; labels pass false
  // and have nothing to enable.
  auto* item = switching ? static_cast<qe::MenuItemImage*>(&node) : nullptr;
  // Off in both directions: a button coming in is switched on by the last step of its slide, one
  // going out stays off.
  if (item) item->setEnabled(false);
  const int first = isGroupSet(kind) ? kEasy : kClassic;
  // The place within the set staggers the start. Coming in, the fourth group button has k = 3,
  // waits 0.15 + 0.3 = 0.45 s and arrives at 0.8 s.
  const float k = static_cast<float>(i - first);
  // The slide keeps the present height, so slideLabels has to put a raised label back in its row
  // first.
  const float y = node.getPositionY();
  if (comesIn(kind)) {
    // The old slide is replaced and the new one starts from wherever the node stands, so a part
    // caught on its way out comes back from there.
    node.stopAllActionsByTag(tags::kTitleSlide);
    qe::Ptr<qe::Action> in = qe::Sequence::create(
        qe::DelayTime::create(0.15f + 0.1f * k),
        qe::EaseOut::create(qe::MoveTo::create(kSlideTime, qe::Vec2(shownX(), y)), 3),
        qe::CallFunc::create([item] {
          if (item) item->setEnabled(true);
        }));
    in->setTag(tags::kTitleSlide);
    node.runAction(in);
    return;
  }
  // Going out: a parked one only stays off (it would otherwise sweep across the screen).
  const bool parked = node.getActionByTag(tags::kTitleSlide) == nullptr &&
                      std::abs(node.getPositionX() - parkedX()) < 0.5f;
  // A node still waiting out the delay of its slide in also stands at the parked x; the test for a
  // running action tells the two apart.
  if (parked) return;
  node.stopAllActionsByTag(tags::kTitleSlide);
  // Place moves the node from beyond the right side to the parked place in one step, with no
  // travel back across the screen.
  qe::Ptr<qe::Action> out = qe::Sequence::create(
      qe::DelayTime::create(0.05f + 0.1f * k),
      qe::EaseIn::create(qe::MoveTo::create(kSlideTime, qe::Vec2(shownX() + slide_, y)), 5),
      qe::Place::create(qe::Vec2(parkedX(), y)));
  out->setTag(tags::kTitleSlide);
  node.runAction(out);
}

void TitleButtons::slideButtons(int kind) {
  // Kinds outside 1 to 4 move nothing.
  if (kind < 1 || kind > 4) return;
  const int first = isGroupSet(kind) ? kEasy : kClassic;
  const int end = isGroupSet(kind) ? kClassic : kCount;
  for (int i = first; i < end; ++i) slide(*buttons_[at(i)], kind, i, true);
}

void TitleButtons::slideLabels(int kind) {
  if (kind < 1 || kind > 4) return;
  const int first = isGroupSet(kind) ? kEasy : kClassic;
  const int end = isGroupSet(kind) ? kClassic : kCount;
  for (int i = first; i < end; ++i) {
    qe::Sprite& label = *labels_[at(i)];
    if (comesIn(kind)) {
      // A label left at the title place or hidden comes back as a plain label.
      label.stopAllActionsByTag(tags::kGroupLabel);
      label.setPositionY(placeY(i));
      label.setScale(1);
      label.setVisible(true);
    }
    slide(label, kind, i, false);
  }
}

bool TitleButtons::isShown(int i) const {
  const qe::MenuItemImage& b = *buttons_[at(i)];
  // Half a unit of tolerance absorbs rounding. A button whose slide is still running does not
  // count as shown, wherever it stands.
  return b.getActionByTag(tags::kTitleSlide) == nullptr &&
         std::abs(b.getPositionX() - shownX()) < 0.5f;
}

void TitleButtons::enableShown() {
  // A button still sliding in is switched off here, but its own slide switches it on when it
  // arrives.
  for (int i = 0; i < kCount; ++i) buttons_[at(i)]->setEnabled(isShown(i));
}

void TitleButtons::disableAll() {
  for (const qe::Ptr<qe::MenuItemImage>& b : buttons_) b->setEnabled(false);
}

void TitleButtons::raiseGroupLabel(int group) {
  if (group < 1 || group > 4) return;
  for (int i = kEasy; i <= kUltra; ++i) {
    // Groups count from 1 and labels from 0, so group 3 keeps label 2 and hides 0, 1 and 3.
    if (i != group - 1) labels_[at(i)]->setVisible(false);
  }
  qe::Sprite& label = *labels_[at(group - 1)];
  label.stopAllActionsByTag(tags::kGroupLabel);
  // A slide still running would go on pulling the label towards its own goal, away from the title
  // place.
  label.stopAllActionsByTag(tags::kTitleSlide);
  label.setPositionX(shownX());
  label.setVisible(true);
  // The label reaches its 1.2 size at 0.3 s, 0.2 s before the jump lands.
  qe::Ptr<qe::Action> up =
      qe::Spawn::create(qe::JumpTo::create(0.5f, qe::Vec2(shownX(), titleY_), 100, 1),
                        qe::ScaleTo::create(0.3f, 1.2f));
  up->setTag(tags::kGroupLabel);
  label.runAction(up);
}

void TitleButtons::lowerGroupLabel(int group) {
  if (group < 1 || group > 4) return;
  qe::Sprite& label = *labels_[at(group - 1)];
  label.stopAllActionsByTag(tags::kGroupLabel);
  // The other group labels show again only once this one is back in its row. If the move is
  // stopped earlier, that last step is lost and they stay hidden until another call shows them.
  qe::Ptr<qe::Action> down = qe::Sequence::create(
      qe::Spawn::create(qe::MoveTo::create(kGroupLabelTime, qe::Vec2(shownX(), placeY(group - 1))),
                        qe::ScaleTo::create(kGroupLabelTime, 1)),
      qe::CallFunc::create([this] {
        for (int i = kEasy; i <= kUltra; ++i) labels_[at(i)]->setVisible(true);
      }));
  down->setTag(tags::kGroupLabel);
  label.runAction(down);
}

void TitleButtons::hideGroupLabels() {
  for (int i = kEasy; i <= kUltra; ++i) labels_[at(i)]->setVisible(false);
}

// Unlike parkAll, this leaves the group labels visible for their next slide in and does not touch
// the buttons.
void TitleButtons::parkGroupLabels() {
  for (int i = kEasy; i <= kUltra; ++i) {
    qe::Sprite& label = *labels_[at(i)];
    label.stopAllActionsByTag(tags::kGroupLabel);
    label.stopAllActionsByTag(tags::kTitleSlide);
    label.setPosition(parkedX(), placeY(i));
    label.setScale(1);
    label.setVisible(true);
  }
}

void TitleButtons::parkAll() {
  for (int i = 0; i < kCount; ++i) {
    for (qe::Node* node : {static_cast<qe::Node*>(buttons_[at(i)].get()),
                           static_cast<qe::Node*>(labels_[at(i)].get())}) {
      // Comes before the parking and switching off: a slide left running would move the node again
      // and, for a button coming in, enable it at the end.
      node->stopAllActionsByTag(tags::kTitleSlide);
      node->stopAllActionsByTag(tags::kGroupLabel);
      node->setPosition(parkedX(), placeY(i));
      node->setScale(1);
    }
    buttons_[at(i)]->setEnabled(false);
  }
  // Hides the group labels only; the classic and time labels stay visible at the parked place.
  hideGroupLabels();
}

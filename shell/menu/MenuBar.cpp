/*
 * Builds the title screen's bar from sprites and touch buttons and plays its opening, closing and
 * level-start motions. Opening is split in two: the caller starts playOpened from the callback of
 * playOpening, and playClosing undoes both. Doors, bars and icons move by relative amounts, so a
 * motion must start from the place the one before it left. settleClosed is the reset that stops
 * what run() has tagged and puts the parts back. The bar itself records no open or closed state,
 * so keeping that order is up to the caller.
 */
#include "shell/menu/MenuBar.h"

#include <string>

#include "app/Tags.h"
#include "engine/ClippingNode.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kIconX[MenuBar::kIcons] = {180, 360, 540, 720, 900};  // 1080-wide layout
// Subtracted from kIconX to turn layout places into offsets from the real centre: with centreX 600
// the first icon stands at 600 + 180 - 540 = 240.
constexpr float kLayoutCentre = 540;
// The doors lie lowest, so risen icons show in front of them, and the touch areas lie above all
// the pictures.
constexpr int kDoorZ = 0;
constexpr int kIconZ = 1;
constexpr int kCentreZ = 2;
constexpr int kRoundZ = 3;
constexpr int kBarsZ = 4;
constexpr int kAreasZ = 5;
constexpr const char* kSoundOn = "menul2b.png";
constexpr const char* kSoundOff = "menul2b1.png";

// The shared tag lets settleClosed find and stop whatever was started here. Earlier motions on the
// node keep running, so two can go side by side, as showTitleFace does with the round piece.
void run(qe::Node* node, const qe::Ptr<qe::Action>& action) {
  action->setTag(tags::kMenuBarMove);
  node->runAction(action);
}

// The three bars' turn: the top bar (sign +1) tilts, slides to the middle while it turns
// and tilts back; the bottom bar (sign -1) is its mirror image. `closing` reverses it.
qe::Ptr<qe::Action> barTurn(float sign, bool closing, std::function<void()> done = {}) {
  // Opening the top bar, the turns of -10, 65 and -10 add up to 45 degrees and the move of -39
  // takes it from +38 to -1. The bottom bar gets -45 degrees and +39, from -38 to +1, so the two
  // cross at the middle. Closing flips the signs and cancels both.
  const float s = closing ? -sign : sign;
  const float rise = closing ? MenuBar::kBarGap + 1 : -(MenuBar::kBarGap + 1);
  std::vector<qe::Ptr<qe::Action>> steps{
      qe::RotateBy::create(0.15f, -10 * s),
      qe::Spawn::create(qe::MoveBy::create(0.25f, qe::Vec2(0, rise * sign)),
                        qe::RotateBy::create(0.3f, 65 * s)),
      qe::RotateBy::create(0.15f, -10 * s)};
  // The spawn lasts as long as its longer part, so `done` runs after 0.15 + 0.3 + 0.15 = 0.6 s.
  if (done) steps.push_back(qe::CallFunc::create(std::move(done)));
  return qe::Sequence::create(std::move(steps));
}

}  // namespace

qe::Ptr<MenuBar> MenuBar::create(float centreX, float barLine, bool soundOn, Handlers handlers) {
  qe::Ptr<MenuBar> bar = makeNode<MenuBar>();
  // A bar whose menu could not be made is dropped and null returned, so callers must test the
  // result.
  if (bar && !bar->build(centreX, barLine, soundOn, std::move(handlers))) return nullptr;
  return bar;
}

bool MenuBar::build(float centreX, float barLine, bool soundOn, Handlers handlers) {
  centreX_ = centreX;
  barLine_ = barLine;
  const qe::Vec2 middle(centreX, barLine);

  leftDoor_ = qe::Sprite::create("menulb.png");
  rightDoor_ = qe::Sprite::create("menurb.png");
  addChild(leftDoor_, kDoorZ);
  addChild(rightDoor_, kDoorZ);

  const char* images[kIcons] = {"menul1b.png", soundOn ? kSoundOn : kSoundOff, "menul3b.png",
                                "menul4b.png", "menul5b.png"};
  std::vector<qe::Ptr<qe::MenuItem>> items;
  for (int i = 0; i < kIcons; ++i) {
    icons_[at(i)] = qe::Sprite::create(images[i]);
    addChild(icons_[at(i)], kIconZ);
    std::function<void()> handler = std::move(handlers.icons[at(i)]);
    // An empty handler is allowed; the press then does nothing.
    areas_[at(i)] = qe::MenuItemImage::create("tmmenu.png", "", [handler](qe::MenuItem*) {
      if (handler) handler();
    });
    areas_[at(i)]->setPosition(centreX + kIconX[i] - kLayoutCentre, barLine);
    items.push_back(areas_[at(i)]);
  }

  centre_ = qe::Sprite::create("menum11.png");
  addChild(centre_, kCentreZ);
  round_ = qe::Sprite::create("menumb.png");
  addChild(round_, kRoundZ);

  // The bars show only inside the round piece.
  qe::Ptr<qe::Sprite> stencil = qe::Sprite::create("menumb.png");
  stencil->setPosition(middle);
  // The clipping node is not moved, so the stencil and the bars inside it use the same coordinates
  // as the other parts.
  clip_ = qe::ClippingNode::create(stencil);
  for (qe::Ptr<qe::Sprite>& bar : bars_) {
    bar = qe::Sprite::create("m1.png");
    clip_->addChild(bar, 0);
  }
  addChild(clip_, kBarsZ);

  std::function<void()> onMenu = std::move(handlers.menu);
  menuArea_ = qe::MenuItemImage::create("tmmenu.png", "", [onMenu](qe::MenuItem*) {
    if (onMenu) onMenu();
  });
  menuArea_->setPosition(middle);
  items.push_back(menuArea_);
  menu_ = qe::Menu::createWithArray(items);
  if (!menu_) return false;
  menu_->setPosition(0, 0);
  addChild(menu_, kAreasZ);
  // Touches every part, so it can only come after all of them are built.
  settleClosed();
  return true;
}

// Stopping a motion also drops its pending callback, so a caller waiting for `swollen`, `opened`
// or `closed` will not hear of it after this.
void MenuBar::settleClosed() {
  const qe::Vec2 middle(centreX_, barLine_);
  for (qe::Sprite* n : {leftDoor_.get(), rightDoor_.get(), centre_.get(), round_.get()}) {
    n->stopAllActionsByTag(tags::kMenuBarMove);
    n->setPosition(middle);
    n->setScale(1);
  }
  for (int i = 0; i < 3; ++i) {
    qe::Sprite& bar = *bars_[at(i)];
    bar.stopAllActionsByTag(tags::kMenuBarMove);
    // For i = 0, 1, 2 the offset from the bar line is +38, 0 and -38.
    bar.setPosition(centreX_, barLine_ + kBarGap * static_cast<float>(1 - i));
    bar.setRotation(0);
    bar.setScale(1);
  }
  for (int i = 0; i < kIcons; ++i) {
    icons_[at(i)]->stopAllActionsByTag(tags::kMenuBarMove);
    icons_[at(i)]->setPosition(centreX_ + kIconX[i] - kLayoutCentre, barLine_ - kIconRise);
    icons_[at(i)]->setVisible(false);  // below the bar line: no edge of them peeks in
  }
  setIconAreasVisible(false);
  menuArea_->setVisible(true);
  // Undoes the hiding that showTitleFace(false) does to the clip and the round piece.
  clip_->setVisible(true);
  round_->setVisible(true);
}

// `swollen` runs at 0.3 s, while the centre piece shrinks until 0.45 s and the outer bars turn
// until 0.6 s, so the second stage overlaps the end of this one.
void MenuBar::playOpening(std::function<void()> swollen) {
  run(centre_.get(), qe::ScaleTo::create(0.45f, 0));
  run(bars_[0].get(), barTurn(1, false));
  run(bars_[2].get(), barTurn(-1, false));
  // Only the width goes to 0, which takes the middle bar out of the cross.
  run(bars_[1].get(), qe::ScaleTo::create(0.1f, 0, 1));
  run(round_.get(), qe::Sequence::create(qe::ScaleTo::create(0.3f, 1.15f),
                                         qe::CallFunc::create(std::move(swollen))));
}

void MenuBar::playOpened(std::function<void()> opened) {
  run(round_.get(), qe::ScaleTo::create(0.15f, 1));
  run(leftDoor_.get(), qe::MoveBy::create(0.35f, qe::Vec2(-kDoorSlide, 0)));
  run(rightDoor_.get(),
      qe::Sequence::create(qe::MoveBy::create(0.35f, qe::Vec2(kDoorSlide, 0)),
                           qe::CallFunc::create([this, opened = std::move(opened)] {
                             // Icon i waits 0.05 * i s: the last, i = 4, starts at 0.2 s and lands
                             // at 0.4 s, on the bar line. `opened` does not wait for that.
                             for (int i = 0; i < kIcons; ++i) {
                               icons_[at(i)]->setVisible(true);
                               run(icons_[at(i)].get(),
                                   qe::Sequence::create(
                                       qe::DelayTime::create(0.05f * static_cast<float>(i)),
                                       qe::JumpBy::create(0.2f, qe::Vec2(0, kIconRise), 90, 1)));
                             }
                             if (opened) opened();
                           })));
}

// The centre piece is back at 0.45 s and the doors at 0.5 s. The bottom bar and the round piece
// finish last, at 0.6 s, which is why `closed` hangs on the bottom bar's turn.
void MenuBar::playClosing(std::function<void()> closed) {
  run(leftDoor_.get(), qe::MoveBy::create(0.5f, qe::Vec2(kDoorSlide, 0)));
  run(rightDoor_.get(), qe::MoveBy::create(0.5f, qe::Vec2(-kDoorSlide, 0)));
  run(centre_.get(), qe::ScaleTo::create(0.45f, 1));
  run(round_.get(),
      qe::Sequence::create(qe::ScaleTo::create(0.3f, 1.15f), qe::ScaleTo::create(0.3f, 1)));
  run(bars_[0].get(), barTurn(1, true));
  run(bars_[2].get(), barTurn(-1, true, std::move(closed)));
  run(bars_[1].get(), qe::ScaleTo::create(0.3f, 1));
  for (const qe::Ptr<qe::Sprite>& icon : icons_) {
    // Hidden after the drop, the same state settleClosed gives them.
    run(icon.get(), qe::Sequence::create(qe::JumpBy::create(0.1f, qe::Vec2(0, -kIconRise), 30, 1),
                                         qe::Hide::create()));
  }
}

void MenuBar::showTitleFace(bool shown) {
  if (shown) {
    settleClosed();
    return;
  }
  // The level's bar: the doors apart under the level's buttons, no menu button.
  settleClosed();
  menuArea_->setVisible(false);
  clip_->setVisible(false);
  run(centre_.get(), qe::ScaleTo::create(0.45f, 0));
  run(round_.get(), qe::Sequence::create(qe::ScaleTo::create(0.3f, 1.15f),
                                         qe::ScaleTo::create(0.15f, 1)));
  // Hides the round piece at 0.45 s, just when its swelling and settling (0.3 + 0.15 s) end.
  run(round_.get(), qe::Sequence::create(qe::DelayTime::create(0.45f), qe::Hide::create()));
  // The doors start from the middle, where settleClosed has just put them, and stand 490 to either
  // side after 0.15 + 0.35 = 0.5 s.
  run(leftDoor_.get(), qe::Sequence::create(qe::DelayTime::create(0.15f),
                                            qe::MoveBy::create(0.35f, qe::Vec2(-kDoorSlide, 0))));
  run(rightDoor_.get(), qe::Sequence::create(qe::DelayTime::create(0.15f),
                                             qe::MoveBy::create(0.35f, qe::Vec2(kDoorSlide, 0))));
}

// Switches the touch areas only; the icon pictures are shown and hidden by the motions.
void MenuBar::setIconAreasVisible(bool visible) {
  for (const qe::Ptr<qe::MenuItemImage>& area : areas_) area->setVisible(visible);
}

void MenuBar::setSoundIcon(bool soundOn) {
  icons_[kSound]->setTexture(soundOn ? kSoundOn : kSoundOff);
}

void MenuBar::hopSoundIcon() {
  // With a zero offset the jump lands where it began, so the icon keeps its place.
  icons_[kSound]->runAction(qe::JumpBy::create(0.1f, qe::Vec2(0, 0), 25, 1));
}

/*
 * Shows a sliding sheet of tip pages over a fading background and keeps touches from what lies
 * below. init builds the parts once and parks the sheet to the left; open slides it to the middle,
 * showPage swaps the content in place, and close slides it out to the right and parks it again.
 * The open_ flag ties these together: it decides whether touches are swallowed and whether the end
 * of a closing slide may still hide the panel. The buttons only call the handlers given at
 * creation, so paging is left to the owner.
 */
#include "levels/guides/TipsBook.h"

#include <string>

#include "app/Tags.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "shell/Look.h"
#include "shell/text/LongTexts.h"
#include "shell/text/TipLabel.h"

namespace {

constexpr qe::Color4B kTextColor = look::kText4;
constexpr qe::Size kTextArea{800, 400};
constexpr float kNudge = 30;
constexpr float kNudgeTime = 0.15f;
// Shared by the background's fade and the sheet's slide, so that open and close can stop the one
// under way before starting their own.
constexpr int kSlideTag = tags::kTipsSlide;

}  // namespace

TipsBook::TipsBook(qe::Vec2 centre, float textY, Handlers handlers)
    : centre_(centre), textY_(textY), handlers_(std::move(handlers)) {}

qe::Ptr<TipsBook> TipsBook::create(qe::Vec2 centre, float textY, Handlers handlers) {
  return makeNode<TipsBook>(centre, textY, std::move(handlers));
}

bool TipsBook::init() {
  if (!qe::Node::init()) return false;
  background_ = qe::Sprite::create("showtipb.png");
  background_->setPosition(centre_);
  addChild(background_, 0);

  // The sheet's own place is (0, 0); its parts stand at their places on the open panel.
  sheet_ = qe::Node::create();
  addChild(sheet_, 1);
  // Only a starting texture; showPage replaces it before a tip page is seen.
  picture_ = qe::Sprite::create("showtip1.png");
  picture_->setPosition(centre_.x, textY_ + 520);
  sheet_->addChild(picture_, 0);
  cover_ = qe::Node::create();
  sheet_->addChild(cover_, 1);
  qe::Ptr<qe::Sprite> coverPicture = qe::Sprite::create("tipb.png");
  coverPicture->setPosition(centre_);
  cover_->addChild(coverPicture, 0);

  // Each handler may be left empty, so it is tested before the call.
  previous_ = qe::MenuItemImage::create("lasttip.png", "", [this](qe::MenuItem*) {
    if (handlers_.previous) handlers_.previous();
  });
  // nudge sets the same 380 and 330 offsets again; change them together.
  previous_->setPosition(centre_.x - 380, textY_ - 330);
  next_ = qe::MenuItemImage::create("nexttip.png", "", [this](qe::MenuItem*) {
    if (handlers_.next) handlers_.next();
  });
  next_->setPosition(centre_.x + 380, textY_ - 330);
  close_ = qe::MenuItemImage::create("closestore.png", "", [this](qe::MenuItem*) {
    if (handlers_.close) handlers_.close();
  });
  close_->setPosition(centre_.x, textY_ - 330);
  menu_ = qe::Menu::create({previous_, next_, close_});
  menu_->setPosition(0, 0);
  sheet_->addChild(menu_, 3);

  // Every touch the buttons leave is taken here while the panel is shown.
  blocker_ = qe::EventListenerTouchOneByOne::create();
  blocker_->setSwallowTouches(true);
  // Returning false once open_ is cleared lets touches through while the sheet is still sliding
  // out.
  blocker_->onTouchBegan = [this](qe::Touch*, qe::Event*) { return open_; };
  qe::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(blocker_, this);

  sheet_->setPosition(-kSlide, 0);
  setVisible(false);
  return true;
}

void TipsBook::open(int page, int lang) {
  open_ = true;
  setVisible(true);
  menu_->setEnabled(true);
  background_->stopAllActionsByTag(kSlideTag);
  background_->setVisible(true);
  background_->setOpacity(0);
  auto fade = qe::FadeIn::create(0.5f);
  fade->setTag(kSlideTag);
  background_->runAction(fade);
  sheet_->stopAllActionsByTag(kSlideTag);
  sheet_->setVisible(true);
  // The slide moves to a fixed target, so its start must be set: after an interrupted close the
  // sheet could stand to the right and would come in from the wrong side.
  sheet_->setPosition(-kSlide, 0);
  auto slide = qe::EaseIn::create(qe::MoveTo::create(kSlideTime, qe::Vec2(0, 0)), 5);
  slide->setTag(kSlideTag);
  sheet_->runAction(slide);
  showPage(page, lang);
}

void TipsBook::showPage(int page, int lang) {
  // Any number outside 1 to 17 shows the cover, not just 0.
  if (page < 1 || page > kPages) {
    cover_->setVisible(true);
    picture_->setVisible(false);
    if (text_) text_->setVisible(false);
    return;
  }
  cover_->setVisible(false);
  picture_->setTexture("showtip" + std::to_string(page) + ".png");
  picture_->setVisible(true);
  const std::string_view words = texts::description(lang, page);
  const texts::TipLabelStyle style = texts::tipLabelStyle(lang, words);
  // Font and size depend on the words and the language, so the label is made anew for each page;
  // the old one goes first or the texts would overlap.
  if (text_) text_->removeFromParent();
  text_ = qe::Label::createWithTTF(words, style.font, static_cast<float>(style.size), kTextArea,
                                   qe::HAlign::Left, qe::VAlign::Center);
  text_->setTextColor(kTextColor);
  text_->setPosition(centre_.x, textY_);
  sheet_->addChild(text_, 2);
}

void TipsBook::nudge(bool next) {
  qe::MenuItemImage* button = next ? next_.get() : previous_.get();
  const float dx = next ? kNudge : -kNudge;
  button->stopAllActions();
  // A quick second press can stop the last nudge halfway. Starting again from the home place keeps
  // the button from drifting further out with each press.
  button->setPosition(centre_.x + (next ? 380.0f : -380.0f), textY_ - 330);
  button->runAction(qe::Sequence::create(qe::MoveBy::create(kNudgeTime, qe::Vec2(dx, 0)),
                                         qe::MoveBy::create(kNudgeTime, qe::Vec2(-dx, 0))));
}

void TipsBook::close(std::function<void()> done) {
  // Cleared before the slide starts, so isOpen() is false at once and a second press on close
  // finds nothing to do.
  open_ = false;
  menu_->setEnabled(false);  // a tap where a button slides away reaches what lies below
  background_->stopAllActionsByTag(kSlideTag);
  auto fade = qe::FadeOut::create(0.3f);
  fade->setTag(kSlideTag);
  background_->runAction(fade);
  sheet_->stopAllActionsByTag(kSlideTag);
  auto slide = qe::Sequence::create(
      qe::EaseIn::create(qe::MoveBy::create(kSlideTime, qe::Vec2(kSlide, 0)), 5),
      qe::CallFunc::create([this, done = std::move(done)] {
        if (open_) return;  // opened again while it slid out
        setVisible(false);
        // Back to the left, where the next open starts.
        sheet_->setPosition(-kSlide, 0);
        // Runs last, so it finds the panel already hidden. If the panel is opened again during the
        // slide, it is dropped without being called.
        if (done) done();
      }));
  slide->setTag(kSlideTag);
  sheet_->runAction(slide);
}

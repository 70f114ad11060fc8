/*
 * Builds a banner and full-screen ads out of ordinary nodes in the running scene, and reports how
 * a full-screen ad ended through closed_. showInterstitial and showVideo both start from
 * makeFullScreen, add their buttons and run a countdown on the sheet that reveals the close
 * button. Every button ends in close, which removes the sheet before it reports; pressClose,
 * pressSkip and finishVideo activate those same buttons from code. Only weak pointers to the ads
 * are kept, so they belong to the scene and count as gone when it goes.
 */
#include "host/AdScreens.h"

#include <utility>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace host {

namespace {

constexpr const char* kFont = "jp.ttf";
constexpr const char* kSheetImage = "whiteb.png";   // a white sheet, tinted below
constexpr const char* kCloseImage = "closestore.png";
constexpr qe::Color3B kSheetColor{34, 38, 52};
constexpr qe::Color3B kBannerColor{246, 214, 120};
constexpr qe::Color4B kLight{255, 255, 255, 255};
constexpr qe::Color4B kDark{62, 68, 84, 255};

// Null without a director or a running scene; the show methods then return false.
qe::Scene* runningScene() {
  qe::Director* d = qe::Director::getInstance();
  return d ? d->getRunningScene() : nullptr;
}

// The sheet image lets 28% of what is under it through; three layers leave about 2%, so an ad
// covers the game the way a real one does.
constexpr int kSheetLayers = 3;

qe::Ptr<qe::Node> tintedSheet(qe::Size size, qe::Color3B color) {
  auto sheet = qe::Node::create();
  sheet->setContentSize(size);
  for (int i = 0; i < kSheetLayers; ++i) {
    auto layer = qe::Sprite::create(kSheetImage);
    layer->setAnchorPoint({0, 0});
    layer->setPosition(0, 0);
    layer->setContentSize(size);
    layer->setColor(color);
    sheet->addChild(layer);
  }
  return sheet;
}

qe::Ptr<qe::Label> text(const std::string& s, float size, qe::Vec2 at, qe::Color4B color) {
  auto label = qe::Label::createWithTTF(s, kFont, size, {}, qe::HAlign::Center);
  label->setTextColor(color);
  label->setPosition(at);
  return label;
}

// A listener on `node` that claims every finger going down inside `node` (all of the screen
// for a full-screen sheet) and hides it from everything underneath.
void swallowTouches(qe::Node& node) {
  auto listener = qe::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // A plain pointer, so the listener doesn't keep the node alive.
  qe::Node* self = &node;
  listener->onTouchBegan = [self](qe::Touch* touch, qe::Event*) {
    // Tested in the node's own space, so the same check fits the banner and the full-screen sheet
    // wherever they are placed.
    const qe::Vec2 p = self->convertToNodeSpace(touch->getLocation());
    const qe::Size s = self->getContentSize();
    return qe::Rect(0, 0, s.width, s.height).containsPoint(p);
  };
  qe::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(
      listener, &node);
}

std::string closesIn(int seconds) {
  std::string s = "Closes in ";
  s.append(std::to_string(seconds));
  return s;
}

std::string rewardIn(int seconds) {
  std::string s = "Reward in ";
  s.append(std::to_string(seconds));
  return s;
}

}  // namespace

AdScreens::AdScreens(Timing timing, std::function<void(int)> closed, std::ostream& out)
    : timing_(timing), closed_(std::move(closed)), out_(out) {}

// The ads must go before this object does, because the buttons on the sheet hold this and would
// call close on it.
AdScreens::~AdScreens() {
  hideBanner();
  if (auto sheet = fullScreen_.lock()) sheet->removeFromParent();
}

bool AdScreens::showBanner() {
  qe::Scene* scene = runningScene();
  if (!scene) return false;
  // A second call while the banner is up succeeds without adding another.
  if (isBannerShown()) return true;
  qe::Director* d = qe::Director::getInstance();
  const qe::Size visible = d->getVisibleSize();
  const qe::Vec2 origin = d->getVisibleOrigin();

  auto banner = qe::Node::create();
  banner->setName(kBannerName);
  banner->setContentSize({visible.width, kBannerHeight});
  banner->setPosition(origin.x, origin.y + visible.height - kBannerHeight);
  banner->addChild(tintedSheet(banner->getContentSize(), kBannerColor));
  banner->addChild(text("Ad - a banner of the desktop host", 44,
                        {visible.width / 2, kBannerHeight / 2}, kDark));
  scene->addChild(banner, kBannerZ);
  swallowTouches(*banner);
  banner_ = banner;
  return true;
}

void AdScreens::hideBanner() {
  if (auto banner = banner_.lock()) banner->removeFromParent();
  banner_.reset();
}

bool AdScreens::isBannerShown() const {
  const auto banner = banner_.lock();
  // The parent is checked as well, since a node taken off the scene may still be held elsewhere
  // and so outlive its removal.
  return banner && banner->getParent();
}

bool AdScreens::isFullScreenShown() const {
  const auto sheet = fullScreen_.lock();
  return sheet && sheet->getParent();
}

qe::Ptr<qe::Node> AdScreens::makeFullScreen(const std::string& title, const std::string& body) {
  qe::Scene* scene = runningScene();
  if (!scene) return nullptr;
  // A sheet that is still up is replaced without a report to closed_.
  if (auto old = fullScreen_.lock()) old->removeFromParent();
  qe::Director* d = qe::Director::getInstance();
  const qe::Size visible = d->getVisibleSize();

  auto sheet = qe::Node::create();
  sheet->setName(kFullScreenName);
  sheet->setContentSize(visible);
  sheet->setPosition(d->getVisibleOrigin());
  sheet->addChild(tintedSheet(visible, kSheetColor));
  sheet->addChild(text(title, 80, {visible.width / 2, visible.height * 0.68f}, kLight));
  auto bodyLabel = text(body, 44, {visible.width / 2, visible.height * 0.60f}, kLight);
  bodyLabel->setName("ad.body");
  sheet->addChild(bodyLabel);
  auto menu = qe::Menu::create();
  menu->setPosition(0, 0);
  // addCloseButton, showVideo and pressButton find the menu by this name.
  menu->setName("ad.menu");
  sheet->addChild(menu, 1);
  scene->addChild(sheet, kFullScreenZ);
  swallowTouches(*sheet);
  fullScreen_ = sheet;
  return sheet;
}

// The sheet must come from makeFullScreen, which gives it the "ad.menu" looked up here. The button
// is added even when hidden, so the countdown only has to make it visible.
void AdScreens::addCloseButton(qe::Node& sheet, int status, bool visible) {
  auto* menu = sheet.getChildByName("ad.menu");
  auto close = qe::MenuItemImage::create(kCloseImage, "", [this, status](qe::MenuItem*) {
    this->close(status);
  });
  close->setName(kCloseName);
  const qe::Size s = sheet.getContentSize();
  close->setPosition(s.width - 110, s.height - 110);
  close->setVisible(visible);
  menu->addChild(close);
}

// The sheet and finishVideo_ are cleared before closed_ runs. If the callback shows the next ad,
// clearing afterwards would forget that new sheet.
void AdScreens::close(int status) {
  if (auto sheet = fullScreen_.lock()) sheet->removeFromParent();
  fullScreen_.reset();
  finishVideo_ = nullptr;
  out_ << "host: the ad was closed; reporting getstatus " << status << '\n';
  if (closed_) closed_(status);
}

// With a wait of zero or less the close button is there from the start and no timer runs.
bool AdScreens::showInterstitial(int closeStatus) {
  auto sheet = makeFullScreen("Advertisement", "The game goes on when you close this ad.");
  if (!sheet) return false;
  const int seconds = timing_.interstitialSeconds;
  const qe::Size s = sheet->getContentSize();
  auto countdown = text(seconds > 0 ? closesIn(seconds) : kCanCloseText, 80,
                        {s.width / 2, s.height * 0.45f}, kLight);
  countdown->setName(kCountdownName);
  sheet->addChild(countdown);
  addCloseButton(*sheet, closeStatus, seconds <= 0);
  if (seconds > 0) {
    // Plain pointers will do, because the label and the button are children of the sheet whose
    // timer uses them.
    qe::Label* label = countdown.get();
    qe::Node* close = sheet->getChildByName("ad.menu")->getChildByName(kCloseName);
    // Shared, so that copies of the callback count down the same number.
    auto left = std::make_shared<int>(seconds);
    // With 5 seconds the first four ticks show 4, 3, 2 and 1, and the fifth reveals the button:
    // one tick plus seconds - 1 repeats. The check for seconds > 0 also keeps that subtraction
    // from wrapping round as unsigned.
    sheet->schedule(
        [label, close, left](float) {
          --*left;
          if (*left > 0) {
            label->setString(closesIn(*left));
          } else {
            label->setString(kCanCloseText);
            close->setVisible(true);
          }
        },
        "ad.tick", 1.0f, static_cast<unsigned>(seconds - 1), 1.0f);
  }
  return true;
}

// There are two ways out, and one is visible at a time: skip reports skippedStatus during the
// countdown, and close reports playedStatus once finish has swapped them.
bool AdScreens::showVideo(int playedStatus, int skippedStatus) {
  auto sheet = makeFullScreen("Rewarded video", "Watch it to the end to earn your reward.");
  if (!sheet) return false;
  const int seconds = timing_.videoSeconds;
  const qe::Size s = sheet->getContentSize();
  auto countdown = text(rewardIn(seconds), 80, {s.width / 2, s.height * 0.45f}, kLight);
  countdown->setName(kCountdownName);
  sheet->addChild(countdown);
  addCloseButton(*sheet, playedStatus, false);

  qe::Node* menu = sheet->getChildByName("ad.menu");
  auto skip = qe::MenuItemLabel::create(text("Skip (no reward)", 48, {0, 0}, kLight),
                                        [this, skippedStatus](qe::MenuItem*) {
                                          this->close(skippedStatus);
                                        });
  skip->setName(kSkipName);
  skip->setPosition(s.width / 2, 200);
  menu->addChild(skip);

  qe::Label* label = countdown.get();
  qe::Node* close = menu->getChildByName(kCloseName);
  qe::Node* skipNode = skip.get();
  qe::Label* body = dynamic_cast<qe::Label*>(sheet->getChildByName("ad.body"));
  // Shared by the last tick, by finishVideo_ and by a video of no length, so the reward state
  // looks the same however it is reached.
  auto finish = [label, body, close, skipNode] {
    label->setString(kRewardEarnedText);
    if (body) body->setString("Close the video to collect it.");
    close->setVisible(true);
    skipNode->setVisible(false);
  };
  // Holds the sheet weakly, as this object would otherwise keep a removed ad alive. Locking it
  // first also guards the plain pointers inside finish.
  finishVideo_ = [finish, sheet = std::weak_ptr<qe::Node>(sheet)] {
    if (auto shown = sheet.lock()) {
      // Stopped first, or a later tick would write over the reward text.
      shown->unschedule("ad.tick");
      finish();
    }
  };
  if (seconds <= 0) {
    finish();
    return true;
  }
  auto left = std::make_shared<int>(seconds);
  sheet->schedule(
      [label, left, finish](float) {
        --*left;
        if (*left > 0) {
          label->setString(rewardIn(*left));
        } else {
          finish();
        }
      },
      "ad.tick", 1.0f, static_cast<unsigned>(seconds - 1), 1.0f);
  return true;
}

// Ends the countdown early and then collects the reward. The order is needed: pressButton refuses
// a hidden button, and close is hidden until finishVideo_ has run.
bool AdScreens::finishVideo() {
  if (!finishVideo_) return false;
  finishVideo_();
  return pressButton(kCloseName);
}

bool AdScreens::pressClose() { return pressButton(kCloseName); }

bool AdScreens::pressSkip() { return pressButton(kSkipName); }

// Runs the button's own callback, as a tap would. The answer is false when no ad is up, when the
// ad has no such button (an interstitial has no skip) or when the button is still hidden.
bool AdScreens::pressButton(const char* name) {
  // This lock holds the sheet, and with it the button, until the return, although the callback
  // takes the sheet off the scene.
  const auto sheet = fullScreen_.lock();
  qe::Node* menu = sheet ? sheet->getChildByName("ad.menu") : nullptr;
  auto* button = menu ? dynamic_cast<qe::MenuItem*>(menu->getChildByName(name)) : nullptr;
  if (!button || !button->isVisible()) return false;
  button->activate();
  return true;
}

}  // namespace host

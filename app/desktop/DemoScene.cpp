/*
 * Builds a scene with three numbered cards, a title, a caption and a move counter, and answers
 * strokes on it. createScene lays the nodes out once around the centre of the Director's visible
 * area, so the design resolution has to be set before it is called. It shares one DemoState with
 * the touch listener; when a touch ends, the listener hands its start and end points to onStroke,
 * which tells taps from swipes and runs the card actions, sounds and counter.
 */
#include "app/desktop/DemoScene.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/DrawContext.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/actions/Actions.h"

namespace qarnel::desktop {
namespace {

constexpr qe::Color3B kPaper{250, 246, 238};
constexpr qe::Color4B kInk{62, 68, 84, 255};
constexpr float kStrokeThreshold = 6;  // shorter strokes are taps

// A flat rectangle of one colour: the backdrop.
class Backdrop : public qe::Node {
 public:
  static qe::Ptr<Backdrop> create(qe::Size size, qe::Color3B color) {
    auto b = makeNode<Backdrop>();
    b->setContentSize(size);
    b->setColor(color);
    return b;
  }
  void draw(DrawContext& ctx, const qe::Affine& world, qe::Color4B look) override {
    const qe::Size s = getContentSize();
    qe::Quad q;
    // The corners run round the rectangle, each taken through `world` on its own, so the quad
    // follows any scale or rotation it holds.
    q.corners[0] = world.apply({0, 0});
    q.corners[1] = world.apply({s.width, 0});
    q.corners[2] = world.apply({s.width, s.height});
    q.corners[3] = world.apply({0, s.height});
    ctx.backend.drawQuad(qe::kNoTexture, q, look);
  }

 protected:
  Backdrop() = default;
  friend class qe::Node;
};

struct Caption {
  const char* text;
  const char* font;
};

// Matches these exact lower-case codes; any other string gets the English text.
Caption captionFor(const std::string& language) {
  if (language == "zh") return {"滑动或按方向键移动卡片，点按卡片翻转", "cn.ttf"};
  if (language == "zh-tw") return {"滑動或按方向鍵移動卡片，點按卡片翻轉", "cntw.ttf"};
  if (language == "ja") return {"スワイプか矢印キーでカードを動かし、タップで裏返す", "jp.ttf"};
  return {"Swipe or press the arrow keys to move the cards; tap a card to flip it", "jp.ttf"};
}

// The scene's state, kept alive by the touch call-backs that share it.
struct DemoState {
  // Borrowed: the scene's child list keeps the cards alive, so these pointers hold only while the
  // cards stay in it.
  std::vector<qe::Sprite*> cards;
  qe::Label* moves = nullptr;
  int moveCount = 0;
};

qe::Ptr<qe::Sprite> makeCard(int number, qe::Vec2 position) {
  auto card = qe::Sprite::create("cardb1.png");
  // Sized before the label is placed, because the label is centred on the card's content size: a
  // placeholder's 200x200 puts it at (100, 100).
  if (card->isPlaceholder()) card->setContentSize({200, 200});
  card->setPosition(position);
  auto label = qe::Label::createWithTTF(std::to_string(number), "Nanami-Thin.otf", 110);
  label->setTextColor(kInk);
  const qe::Size size = card->getContentSize();
  label->setPosition(size.width / 2, size.height / 2);
  card->addChild(label);
  return card;
}

// A swipe nudges every card one step that way and back; a tap flips the card under it.
void onStroke(DemoState& state, qe::Vec2 start, qe::Vec2 end) {
  const qe::Vec2 d = end - start;
  auto& audio = qe::Director::getInstance()->getAudioEngine();
  // Both axes must stay under the threshold: (5, -5) is a tap, (6, 0) already a swipe.
  if (std::abs(d.x) < kStrokeThreshold && std::abs(d.y) < kStrokeThreshold) {
    for (qe::Sprite* card : state.cards) {
      // A card with an action still running is left alone, so a second tap during the half-second
      // turn does not stack another.
      if (card->getBoundingBox().containsPoint(end) && card->getNumberOfRunningActions() == 0) {
        card->runAction(qe::OrbitX::create(0.5f, 0, 360));
        audio.playEffect("pop.mp3");
      }
    }
    return;
  }
  // The longer axis decides and a tie goes to the vertical: (80, -30) gives (60, 0), while (-40,
  // 40) gives (0, 60).
  qe::Vec2 step = std::abs(d.x) > std::abs(d.y) ? qe::Vec2(d.x > 0 ? 60.0f : -60.0f, 0)
                                                 : qe::Vec2(0, d.y > 0 ? 60.0f : -60.0f);
  for (qe::Sprite* card : state.cards) {
    // The two moves cancel out, 0.15 s each way, so the nudge adds no lasting offset.
    card->runAction(qe::Sequence::create(qe::EaseOut::create(qe::MoveBy::create(0.15f, step), 2),
                                         qe::EaseIn::create(qe::MoveBy::create(0.15f, step * -1), 2)));
  }
  audio.playEffect("paper2.mp3");
  state.moves->setString("Moves " + std::to_string(++state.moveCount));
}

}  // namespace

qe::Ptr<qe::Scene> DemoScene::createScene(const std::string& language) {
  qe::Director* director = qe::Director::getInstance();
  const qe::Size visible = director->getVisibleSize();
  const qe::Vec2 origin = director->getVisibleOrigin();
  const qe::Vec2 centre = origin + qe::Vec2(visible.width / 2, visible.height / 2);

  auto scene = qe::Scene::create();
  auto backdrop = Backdrop::create(visible, kPaper);
  backdrop->setPosition(origin);
  scene->addChild(backdrop, -1);

  auto title = qe::Label::createWithTTF("Qarnel", "Nanami-Thin.otf", 160);
  title->setTextColor(kInk);
  title->setPosition(centre + qe::Vec2(0, 600));
  title->runAction(qe::FadeIn::create(1.0f));
  scene->addChild(title);

  const Caption caption = captionFor(language);
  auto hint = qe::Label::createWithTTF(caption.text, caption.font, 48, {860, 200},
                                       qe::HAlign::Center, qe::VAlign::Center);
  hint->setTextColor(kInk);
  hint->setPosition(centre + qe::Vec2(0, -450));
  scene->addChild(hint);

  auto state = std::make_shared<DemoState>();
  const int numbers[3] = {2, 3, 5};
  for (int i = 0; i < 3; ++i) {
    // The cards sit at -260, 0 and 260 from the centre.
    auto card = makeCard(numbers[i], centre + qe::Vec2(static_cast<float>(i - 1) * 260, 0));
    state->cards.push_back(card.get());
    scene->addChild(card);
  }
  state->cards[1]->runAction(qe::RepeatForever::create(qe::Sequence::create(
      qe::ScaleTo::create(0.6f, 1.06f), qe::ScaleTo::create(0.6f, 1.0f))));

  auto moves = qe::Label::createWithTTF("Moves 0", "Nanami-Thin.otf", 72);
  moves->setTextColor(kInk);
  moves->setPosition(centre + qe::Vec2(0, -250));
  // onStroke uses this pointer at each swipe, so it is set before the listener is added.
  state->moves = moves.get();
  scene->addChild(moves);

  auto listener = qe::EventListenerTouchOneByOne::create();
  // Accepts a touch wherever it starts, so a swipe may begin off the cards.
  listener->onTouchBegan = [](qe::Touch*, qe::Event*) { return true; };
  listener->onTouchEnded = [state](qe::Touch* touch, qe::Event*) {
    onStroke(*state, touch->getStartLocation(), touch->getLocation());
  };
  director->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene.get());

  director->getAudioEngine().playBackgroundMusic("game1.mp3", true);
  return scene;
}

}  // namespace qarnel::desktop

#include "app/desktop/DemoScene.h"

#include "engine/Director.h"
#include "engine/DrawContext.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"

namespace qarnel::desktop {
namespace {

// A flat coloured square (stands in for the sprites until the engine has them).
class Swatch : public qe::Node {
 public:
  static qe::Ptr<Swatch> create(qe::Color3B color) {
    auto s = makeNode<Swatch>();
    s->setContentSize({200, 200});
    s->setAnchorPoint({0.5f, 0.5f});
    s->setColor(color);
    return s;
  }
  void draw(DrawContext& ctx, const qe::Affine& world, qe::Color3B color,
            std::uint8_t opacity) override {
    const qe::Size s = getContentSize();
    qe::Quad q;
    q.corners[0] = world.apply({0, 0});
    q.corners[1] = world.apply({s.width, 0});
    q.corners[2] = world.apply({s.width, s.height});
    q.corners[3] = world.apply({0, s.height});
    ctx.backend.drawQuad(qe::kNoTexture, q, {color.r, color.g, color.b, opacity});
  }

 protected:
  Swatch() = default;
  friend class qe::Node;
};

}  // namespace

qe::Ptr<qe::Scene> DemoScene::createScene(const std::string& /*language*/) {
  auto scene = qe::Scene::create();
  auto swatch = Swatch::create({230, 120, 60});
  swatch->setPosition(540, 960);
  scene->addChild(swatch);

  auto listener = qe::EventListenerTouchOneByOne::create();
  qe::Node* target = swatch.get();
  listener->onTouchBegan = [target](qe::Touch*, qe::Event*) {
    target->setRotation(target->getRotation() + 15);
    return true;
  };
  qe::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(
      listener, scene.get());
  return scene;
}

}  // namespace qarnel::desktop

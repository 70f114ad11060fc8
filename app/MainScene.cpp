// The one game layer: its single instance, creation and initialisation.

#include "app/MainScene.h"

#include "app/DesignLayout.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "shell/host/HostBridge.h"

MainScene* MainScene::m_staticSelf = nullptr;

// The pointer is set during construction, so getMain() already answers while init() runs.
MainScene::MainScene() { m_staticSelf = this; }

MainScene::~MainScene() {
  // A layer constructed later takes over the pointer, and destroying the older one must then leave
  // the newer one's pointer and status handler alone.
  if (m_staticSelf == this) {
    m_staticSelf = nullptr;
    hostbridge::setStatusHandler({});
  }
}

MainScene* MainScene::getMain() { return m_staticSelf; }

qe::Ptr<qe::Scene> MainScene::createScene() {
  qe::Ptr<qe::Scene> scene = qe::Scene::create();
  // makeNode runs init() and drops the layer when it fails: the scene is then left empty.
  if (qe::Ptr<MainScene> layer = makeNode<MainScene>()) scene->addChild(layer);
  return scene;
}

bool MainScene::init() {
  if (!qe::Layer::init()) return false;

  touch.swipes = qe::EventListenerTouchOneByOne::create();
  // The callbacks capture a raw this, so they must not run after the layer is destroyed.
  touch.swipes->onTouchBegan = [this](qe::Touch* t, qe::Event* e) { return onTouchBegan(t, e); };
  touch.swipes->onTouchEnded = [this](qe::Touch* t, qe::Event* e) { onTouchEnded(t, e); };
  qe::Director* director = qe::Director::getInstance();
  director->getEventDispatcher().addEventListenerWithSceneGraphPriority(touch.swipes, this);
  touch.keys = qe::EventListenerKeyboard::create();
  touch.keys->onKeyPressed = [this](const qe::KeyInput& key) { onKeyPressed(key); };
  director->getEventDispatcher().addEventListenerWithSceneGraphPriority(touch.keys, this);

  const DesignLayout d = chooseDesignLayout(director->getFrameSize());
  // This replaces the provisional resolution set at launch. It has to come before the visible size
  // and origin are read below, since both depend on the design resolution.
  director->setDesignResolutionSize(d.design.width, d.design.height, qe::ResolutionPolicy::ShowAll);
  layout.mode = d.mode;
  layout.tallScreen = d.tallScreen;
  layout.designWidth = d.designWidth;
  layout.designHeight = d.designHeight;
  layout.margin = d.margin;
  // The scale that the delegate derived from the frame height ends here; from now on it is 1.
  director->setContentScaleFactor(1);
  layout.visibleSize = director->getVisibleSize();
  layout.visibleOrigin = director->getVisibleOrigin();
  setContentSize(layout.visibleSize);

  // The screen nodes are built only after the layout is filled in, because positions such as
  // centredX use the visible size and origin. Host status calls are registered last, once those
  // nodes have been built.
  loading();
  listenToHost();
  return true;
}

void MainScene::scrollViewDidScroll(qe::ScrollView* /*view*/) {}
void MainScene::scrollViewDidZoom(qe::ScrollView* /*view*/) {}

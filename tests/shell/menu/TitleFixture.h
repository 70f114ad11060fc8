#pragma once
// The game scene on the title screen: a returning player (every guide and tip seen) on a frame of a
// given shape, a settings store in memory and a fake host; the player's taps land where the
// nodes stand.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/MainScene.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/store/MemoryMedium.h"
#include "engine/store/SettingsStore.h"
#include "host/FakeHost.h"
#include "shell/host/HostBridge.h"
#include "shell/menu/MenuBar.h"
#include "shell/menu/TitleButtons.h"
#include "tests/levels/flow/FlowRunner.h"

namespace titletest {

inline qe::HeadlessBackend::Config frame(qe::Size size) {
  qe::HeadlessBackend::Config config;
  config.frameSize = size;
  return config;
}

class Title {
 public:
  template <class Prepare>
  Title(qe::Size frameSize, Prepare&& prepare)
      : store(std::make_unique<qe::MemoryMedium>()), runner(frame(frameSize)) {
    host.setClock([this] { return runner.now(); });
    hostbridge::setHost(&host);
    runner.director().setSettingsStore(&store);
    scenetest::tipsSeen(store);  // a returning player: no tip page opens over a level
    prepare(store);
    runner.runWithScene(MainScene::createScene());
    scene = MainScene::getMain();
    runner.runFrames(1);
  }
  explicit Title(qe::Size frameSize = {1080, 1920}) : Title(frameSize, flowtest::player(0)) {}
  ~Title() { hostbridge::setHost(nullptr); }

  MenuBar& bar() const { return *scene->mainMenu.bar; }
  TitleButtons& titles() const { return *scene->mainMenu.titles; }
  void tapMenu() { runner.tapNode(*bar().menuArea()); }
  void tapIcon(int icon) { runner.tapNode(*bar().iconArea(icon)); }
  void tapTitle(int button) { runner.tapNode(*titles().button(button)); }
  // From the title screen to the group menu, or on to a group's level grid, waiting for each.
  void openGroupMenu() {
    tapTitle(TitleButtons::kClassic);
    runner.advance(1.5);
  }
  void openGrid(int group) {
    openGroupMenu();
    tapTitle(group);
    runner.advance(1.5);
  }
  // Opens the bar from the title screen and waits for its end.
  void openMenu() {
    tapMenu();
    runner.advance(1);
  }
  float centreX() const {
    return scene->layout.visibleOrigin.x + scene->layout.visibleSize.width / 2;
  }

  qe::SettingsStore store;
  host::FakeHost host;
  qe::HeadlessRunner runner;
  MainScene* scene = nullptr;
};

}  // namespace titletest

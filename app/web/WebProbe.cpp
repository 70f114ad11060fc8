// What the browser tests read of the running game, through the page (Module.ccall):
// qarnel_probe("int:KEY") an enciphered saved integer, ("plain:KEY") a plain saved integer,
// ("bool:KEY") a saved flag, ("showwin") how often the win panel was asked for, ("winstars")
// the earned stars the win panel shows, ("tipopen") whether a tip page is open, ("screen") the screen value, ("guideframes")
// the first-time guide's frames on screen; -1 for anything else. qarnel_layout() the frame's
// size and the frame-pixel boxes (left, top, right, bottom; y down) of the board and buttons.

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/MainScene.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/store/SettingsStore.h"
#include "levels/guides/TipsBook.h"
#include "shell/settings/EncipheredSettings.h"

namespace {

struct Box {
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  void add(qe::Vec2 framePoint) {
    left = std::min(left, framePoint.x);
    right = std::max(right, framePoint.x);
    top = std::min(top, framePoint.y);
    bottom = std::max(bottom, framePoint.y);
  }
  void add(const qe::Node& node) {
    const qe::Director* d = qe::Director::getInstance();
    const qe::Size s = node.getContentSize();
    for (qe::Vec2 corner : {qe::Vec2(0, 0), qe::Vec2(s.width, 0), qe::Vec2(0, s.height),
                            qe::Vec2(s.width, s.height)}) {
      add(d->designToFrame(node.convertToWorldSpace(corner)));
    }
  }
  std::string json() const {
    char text[128];
    std::snprintf(text, sizeof text, "[%.1f,%.1f,%.1f,%.1f]", static_cast<double>(left),
                  static_cast<double>(top), static_cast<double>(right),
                  static_cast<double>(bottom));
    return text;
  }
};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int qarnel_probe(const char* what) {
  const std::string name(what ? what : "");
  qe::SettingsStore* store = qe::Director::getInstance()->getSettingsStore();
  if (name.rfind("int:", 0) == 0 && store) return settings::getEncipheredInt(store, name.substr(4));
  if (name.rfind("bool:", 0) == 0 && store) return store->getBool(name.substr(5)) ? 1 : 0;
  if (name.rfind("plain:", 0) == 0 && store) return store->getInt(name.substr(6));
  MainScene* scene = MainScene::getMain();
  if (name == "showwin" && scene) return scene->calls.showwin;
  if (name == "screen" && scene) return scene->flow.screen;
  if (name == "tipopen" && scene) return scene->guides.book && scene->guides.book->isOpen() ? 1 : 0;
  if (name == "guideframes" && scene) return static_cast<int>(scene->guides.frames.size());
  if (name == "winstars" && scene) {
    int shown = 0;
    for (const auto& star : scene->flow.winStars) {
      if (star && star->isVisible() && star->getScale() > 0.99f &&
          star->getTextureName() == "star1.png") {
        ++shown;
      }
    }
    return shown;
  }
  return -1;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* qarnel_layout() {
  static std::string out;
  const qe::Size frame = qe::Director::getInstance()->getFrameSize();
  out = "{\"frame\":[" + std::to_string(static_cast<int>(frame.width)) + "," +
        std::to_string(static_cast<int>(frame.height)) + "]";
  if (MainScene* scene = MainScene::getMain()) {
    // Every cell, a card's pitch square around its centre, in the scene's space.
    Box board;
    const qe::Director* d = qe::Director::getInstance();
    const float half = static_cast<float>(scene->cardPitch()) / 2;
    for (int i = 0; i < scene->board.columns; ++i) {
      for (int j = 0; j < scene->board.rows; ++j) {
        const qe::Vec2 c = scene->convertToWorldSpace(scene->cellCentre(i, j));
        board.add(d->designToFrame({c.x - half, c.y - half}));
        board.add(d->designToFrame({c.x + half, c.y + half}));
      }
    }
    out += ",\"board\":" + board.json();
    const ScreenNodes& s = scene->screens;
    const std::pair<const char*, const qe::Node*> buttons[] = {
        {"home", s.home.get()}, {"undo", s.undo.get()}, {"regame", s.regame.get()},
        {"hint", s.hint.get()}, {"goal", s.goalDisplay.get()}, {"step", s.stepLabel.get()}};
    for (const auto& [key, node] : buttons) {
      if (!node) continue;
      Box box;
      box.add(*node);
      out += ",\"" + std::string(key) + "\":" + box.json();
    }
    // The open tips book's close button, where a player taps to go on.
    if (scene->guides.book && scene->guides.book->isOpen() && scene->guides.book->closeButton()) {
      Box box;
      box.add(*scene->guides.book->closeButton());
      out += ",\"tipclose\":" + box.json();
    }
  }
  out += "}";
  return out.c_str();
}

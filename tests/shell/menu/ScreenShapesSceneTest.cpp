// Every screen on every frame shape the game accepts: the 1080-wide layout stands centred on
// wider screens, so the buttons of the title screen, the open menu bar, the group menu, a
// level grid and a level stand inside the visible area, centred on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "tests/shell/menu/TitleFixture.h"

namespace {

using titletest::Title;

// The buttons the player can see now, anywhere in the scene.
void collectButtons(const Title& s, const qe::Node& node, std::vector<const qe::Node*>& out) {
  for (const qe::Ptr<qe::Node>& child : node.getChildren()) {
    if (dynamic_cast<const qe::MenuItem*>(child.get()) && s.runner.isOnScreen(*child)) {
      out.push_back(child.get());
    }
    collectButtons(s, *child, out);
  }
}

struct Screen {
  const char* name;
  std::function<void(Title&)> reach;  // from the title screen, 1 s after the start
  std::vector<const qe::Node*> (*extra)(const Title&);  // non-button nodes that must fit too
};

std::vector<const qe::Node*> none(const Title&) { return {}; }
std::vector<const qe::Node*> plates(const Title& s) {
  return {s.scene->screens.levelPlate.get(), s.scene->screens.iqPlate.get()};
}

class ScreenShapes : public ::testing::TestWithParam<qe::Size> {};

TEST_P(ScreenShapes, EveryScreensButtonsStandInsideTheScreenCentredOnIt) {
  const Screen screens[] = {
      {"title", [](Title&) {}, none},
      {"menu bar open", [](Title& s) { s.openMenu(); }, none},
      {"group menu", [](Title& s) { s.openGroupMenu(); }, none},
      {"level grid", [](Title& s) { s.openGrid(TitleButtons::kEasy); }, none},
      {"level",
       [](Title& s) {
         s.openGrid(TitleButtons::kEasy);
         s.scene->level(1);
         s.runner.advance(2.5);
       },
       plates},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    Title s(GetParam(), flowtest::player(0));
    s.runner.advance(1);
    screen.reach(s);
    std::vector<const qe::Node*> nodes;
    collectButtons(s, *s.scene, nodes);
    ASSERT_GE(nodes.size(), 1u);
    for (const qe::Node* n : screen.extra(s)) nodes.push_back(n);

    const qe::Vec2 o = s.scene->layout.visibleOrigin;
    const qe::Size v = s.scene->layout.visibleSize;
    float left = 1e9f, right = -1e9f;
    for (const qe::Node* n : nodes) {
      const qe::Rect r = qe::HeadlessRunner::worldRect(*n);
      EXPECT_GE(r.minX(), o.x - 0.5f);
      EXPECT_LE(r.maxX(), o.x + v.width + 0.5f);
      EXPECT_GE(r.minY(), o.y - 0.5f);
      EXPECT_LE(r.maxY(), o.y + v.height + 0.5f);
      const float centre = r.minX() + r.size.width / 2;
      left = std::min(left, centre);
      right = std::max(right, centre);
    }
    // Centred: the outermost buttons' centres lie symmetric about the screen's centre.
    EXPECT_NEAR((left + right) / 2, s.centreX(), 1.0) << nodes.size() << " buttons";
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, ScreenShapes,
                         ::testing::Values(qe::Size(1080, 1920), qe::Size(1080, 2340),
                                           qe::Size(1536, 2048), qe::Size(1920, 1080)),
                         [](const auto& param) {
                           return std::to_string(static_cast<int>(param.param.width)) + "x" +
                                  std::to_string(static_cast<int>(param.param.height));
                         });

}  // namespace

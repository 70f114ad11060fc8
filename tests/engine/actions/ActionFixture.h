#pragma once
// A running scene on the headless engine with one node in it, frames of any length, and a log
// of call-backs stamped with the frame they fired in ("3:a" = call-back a in frame 3).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/actions/Actions.h"
#include "engine/headless/HeadlessRunner.h"

namespace qe::testing {

class ActionFixture : public ::testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  ActionFixture() {
    runner.runWithScene(scene);
    scene->addChild(node);
  }

  // One frame of the director's loop (touches, schedules, actions, drawing) with this dt.
  void frame(float dt = kFrame) {
    ++frameNumber;
    runner.director().mainLoop(dt);
  }
  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) frame(dt);
  }

  // A CallFunc that logs `name` with the frame it fires in (0 = before the first frame).
  Ptr<CallFunc> mark(const std::string& name, std::function<void()> also = {}) {
    return CallFunc::create([this, name, also] {
      if (!log.empty()) log += ' ';
      log += std::to_string(frameNumber) + ":" + name;
      if (also) also();
    });
  }

  Ptr<Node> addNode() {
    Ptr<Node> n = Node::create();
    scene->addChild(n);
    return n;
  }

  HeadlessRunner runner;
  Ptr<Scene> scene = Scene::create();
  Ptr<Node> node = Node::create();
  int frameNumber = 0;
  std::string log;
};

}  // namespace qe::testing

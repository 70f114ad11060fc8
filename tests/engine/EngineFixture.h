#pragma once
// A running scene on the headless engine, fresh for every test.

#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/headless/HeadlessRunner.h"

namespace qe::test {

class EngineTest : public ::testing::Test {
 protected:
  explicit EngineTest(HeadlessBackend::Config config = {}) : runner(std::move(config)) {
    runner.runWithScene(scene);
  }

  HeadlessRunner runner;
  Ptr<Scene> scene = Scene::create();
};

// A plain node of the given size, anchored at its bottom-left corner.
inline Ptr<Node> box(float x, float y, float w, float h) {
  auto n = Node::create();
  n->setPosition(x, y);
  n->setContentSize({w, h});
  return n;
}

}  // namespace qe::test

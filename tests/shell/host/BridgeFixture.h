#pragma once
// A fake host installed in the bridge for one test; the bridge's globals are cleared after it.

#include <gtest/gtest.h>

#include <vector>

#include "host/FakeHost.h"
#include "shell/host/HostBridge.h"

namespace hostbridge::test {

class BridgeTest : public ::testing::Test {
 protected:
  BridgeTest() {
    setHost(&fake);
    setStatusHandler([this](int s) { delivered.push_back(s); });
  }
  ~BridgeTest() override {
    setHost(nullptr);
    setStatusHandler({});
  }

  host::FakeHost fake;
  std::vector<int> delivered;
};

}  // namespace hostbridge::test

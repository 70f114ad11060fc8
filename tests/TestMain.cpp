// The main of every test program: it points the tests at the source tree, the build tree and
// the built asset folder (unless the caller already chose them), then runs GoogleTest.

#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  setenv("QARNEL_SOURCE_DIR", QARNEL_TEST_SOURCE_DIR, 0);
  setenv("QARNEL_BINARY_DIR", QARNEL_TEST_BINARY_DIR, 0);
  setenv("QARNEL_ASSET_DIR", QARNEL_TEST_ASSET_DIR, 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The scheduler's set of paused targets: a flat table whose erase moves later entries back
// into the gap, where a fault would lose or resurrect a paused target.

#include "engine/PointerSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>

namespace {

const void* pointerAt(std::uintptr_t address) { return reinterpret_cast<const void*>(address); }

// Random inserts (seven in ten) and erases over a pool of addresses, checked at every step
// against std::set: pools that fill the first table close to half (long runs that collide and
// wrap around its end) and one that makes it grow while full.
TEST(PointerSet, AgreesWithAnOrderedSetThroughRandomInsertsAndErases) {
  struct Case {
    unsigned seed;
    std::uintptr_t stride;  // node-like spacing, and a spacing of one byte
    int pool;
    std::size_t firstSlots = qe::PointerSet::kSceneSlots;
  };
  // The last grows a small first table many times over.
  const Case cases[] = {
      {1, 96, 2900}, {2, 1, 2900}, {3, 4096, 6000}, {4, 16, 300}, {5, 96, 2900, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    std::mt19937 random(c.seed);
    std::uniform_int_distribution<int> pick(0, c.pool - 1);
    qe::PointerSet set(c.firstSlots);
    std::set<const void*> model;
    for (int step = 0; step < 30000; ++step) {
      const void* p = pointerAt(0x10000 + c.stride * static_cast<std::uintptr_t>(pick(random)));
      if (random() % 10 < 7) {
        ASSERT_EQ(set.insert(p), model.insert(p).second) << "step " << step;
      } else {
        ASSERT_EQ(set.erase(p), model.erase(p) == 1) << "step " << step;
      }
      ASSERT_EQ(set.size(), model.size()) << "step " << step;
      const void* probe = pointerAt(0x10000 + c.stride * static_cast<std::uintptr_t>(pick(random)));
      ASSERT_EQ(set.contains(probe), model.contains(probe)) << "step " << step;
    }
    for (int i = 0; i < c.pool; ++i) {
      const void* p = pointerAt(0x10000 + c.stride * static_cast<std::uintptr_t>(i));
      EXPECT_EQ(set.contains(p), model.contains(p)) << i;
    }
  }
}

TEST(PointerSet, HoldsNullLikeAnyOtherPointer) {
  qe::PointerSet set;
  EXPECT_FALSE(set.contains(nullptr));
  EXPECT_TRUE(set.insert(nullptr));
  EXPECT_FALSE(set.insert(nullptr));
  EXPECT_TRUE(set.contains(nullptr));
  EXPECT_EQ(set.size(), 1u);
  EXPECT_TRUE(set.erase(nullptr));
  EXPECT_FALSE(set.erase(nullptr));
  EXPECT_TRUE(set.empty());
}

}  // namespace

#pragma once
// A settings store on memory whose every write the test can look at.

#include <memory>

#include "engine/store/MemoryMedium.h"
#include "engine/store/SettingsStore.h"

namespace settings::test {

struct StoreOnMemory {
  StoreOnMemory() : StoreOnMemory(std::make_unique<qe::MemoryMedium>()) {}
  explicit StoreOnMemory(std::unique_ptr<qe::MemoryMedium> m) : medium(m.get()), store(std::move(m)) {}
  qe::MemoryMedium* medium;
  qe::SettingsStore store;
};

}  // namespace settings::test

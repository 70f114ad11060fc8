#pragma once
// The page's localStorage as text values by key (engine/store/LocalStorageMedium.h).

#include "engine/store/LocalStorageMedium.h"

namespace qe {

class BrowserStorage final : public KeyValueStorage {
 public:
  ReadResult get(const std::string& key) override;
  bool set(const std::string& key, const std::string& value) override;
  bool has(const std::string& key) override;
};

}  // namespace qe

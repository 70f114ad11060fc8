// Shell operations the board calls whose screens are not built yet: each only counts its call.

#include "app/MainScene.h"

// Share and rate: at the milestone wins asks the host for the rating prompt once.
void MainScene::poprate() { ++calls.poprate; }

// Ads and analytics: the three forms go to the host's "normalevent", "cs1event", "cs2event".
void MainScene::logflurry(const std::string& name) { calls.analytics.push_back(name); }

void MainScene::logflurry(const std::string& name, const std::string& value,
                          const std::string& param) {
  std::string entry(name);
  entry.append(":").append(value).append(":").append(param);
  calls.analytics.push_back(entry);
}

void MainScene::logflurry(const std::string& name, const std::string& value1,
                          const std::string& param1, const std::string& value2,
                          const std::string& param2) {
  std::string entry(name);
  entry.append(":").append(value1).append(":").append(param1);
  entry.append(":").append(value2).append(":").append(param2);
  calls.analytics.push_back(entry);
}

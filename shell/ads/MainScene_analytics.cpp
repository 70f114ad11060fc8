// Analytics: one form per host call ("normalevent", "cs1event", "cs2event"). Each event is
// also kept in `calls.analytics` as "name[:value:parameter...]".

#include "app/MainScene.h"
#include "shell/host/HostBridge.h"

// Notes each analytics event in the scene's own list and then passes it to the host, so the entry
// is kept even when no host is set. The overloads differ in how many value and parameter pairs
// they carry, and each uses the host call of matching shape.
void MainScene::logflurry(const std::string& name) {
  calls.analytics.push_back(name);
  hostbridge::normalevent(name);
}

void MainScene::logflurry(const std::string& name, const std::string& value,
                          const std::string& param) {
  std::string entry(name);
  entry.append(":").append(value).append(":").append(param);
  calls.analytics.push_back(entry);
  hostbridge::cs1event(name, value, param);
}

void MainScene::logflurry(const std::string& name, const std::string& value1,
                          const std::string& param1, const std::string& value2,
                          const std::string& param2) {
  // Value a with parameter p, then b with q, turns event n into "n:a:p:b:q".
  std::string entry(name);
  entry.append(":").append(value1).append(":").append(param1);
  entry.append(":").append(value2).append(":").append(param2);
  calls.analytics.push_back(entry);
  hostbridge::cs2event(name, value1, param1, value2, param2);
}

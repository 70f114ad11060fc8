#pragma once
// The application delegate the engine calls at launch and when the game goes to the
// background or comes back.

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Director.h"

namespace qe {
class SettingsStore;
}
class MainScene;

class AppDelegate : public qe::Application {
 public:
  // With a settings file the delegate opens its own store on it, unless the director already
  // has one; `started` (may be empty) runs once the main scene is running.
  explicit AppDelegate(std::filesystem::path settingsFile = {},
                       std::function<void(MainScene&)> started = {});
  ~AppDelegate() override;

  bool applicationDidFinishLaunching() override;
  // Stops the frame loop and marks the game as having been in the background.
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

 private:
  std::filesystem::path settingsFile_;
  std::function<void(MainScene&)> started_;
  std::unique_ptr<qe::SettingsStore> ownStore_;
};

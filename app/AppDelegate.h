#pragma once
// The application delegate the engine calls at launch and when the game goes to the
// background or comes back.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Director.h"

namespace qe {
class SettingsStore;
}
class MainScene;

class AppDelegate : public qe::Application {
 public:
  // Where the platform writes a line for whoever runs the game (standard error on the
  // desktop, the console in a browser).
  using Log = std::function<void(const std::string& line)>;

  // With a settings file the delegate opens its own store on it, unless the director already
  // has one; `started` (may be empty) runs once the main scene is running. Problems with the
  // settings (a damaged file, a failed save) go to `log` ("qarnel: ..." on standard error
  // when empty) and to a notice on screen.
  explicit AppDelegate(std::filesystem::path settingsFile = {},
                       std::function<void(MainScene&)> started = {}, Log log = {});
  ~AppDelegate() override;

  bool applicationDidFinishLaunching() override;
  // Stops the frame loop and marks the game as having been in the background.
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

 private:
  std::filesystem::path settingsFile_;
  std::function<void(MainScene&)> started_;
  Log log_;
  qe::SettingsStore* reportingStore_ = nullptr;  // the store whose problems this delegate shows
  std::unique_ptr<qe::SettingsStore> ownStore_;
};

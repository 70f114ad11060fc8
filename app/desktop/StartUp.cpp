#include "app/desktop/StartUp.h"

#include "app/desktop/DemoScene.h"

namespace qarnel::desktop {
namespace {

// Shows the demo scene until the game's screens take over.
class DemoApplication final : public qe::Application {
 public:
  explicit DemoApplication(DesktopOptions options) : options_(std::move(options)) {}

  bool applicationDidFinishLaunching() override {
    qe::Director* director = qe::Director::getInstance();
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    director->setDesignResolutionSize(1080, 1920, qe::ResolutionPolicy::ShowAll);
    director->runWithScene(DemoScene::createScene(options_.language.value_or("en")));
    return true;
  }
  void applicationDidEnterBackground() override { qe::Director::getInstance()->stopAnimation(); }
  void applicationWillEnterForeground() override { qe::Director::getInstance()->startAnimation(); }

 private:
  DesktopOptions options_;
};

}  // namespace

std::vector<ExtraOption> startUpOptions() { return {}; }

std::unique_ptr<qe::Application> makeApplication(const DesktopOptions& options) {
  return std::make_unique<DemoApplication>(options);
}

}  // namespace qarnel::desktop

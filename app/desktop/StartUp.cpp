#include "app/desktop/StartUp.h"

#include "app/desktop/DemoScene.h"
#include "app/AppDelegate.h"
#include "app/LevelLauncher.h"
#include "app/SampleBoard.h"
#include "engine/store/DefaultSettingsPath.h"

namespace qarnel::desktop {
namespace {

// --demo: the engine's demo scene (sprites, labels, actions and sound on their own).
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

// --level N [--hint 1|2|3]: the value is kept here until makeApplication reads it.
levellauncher::Request& levelRequest() {
  static levellauncher::Request request;
  return request;
}

// --board: the sample board with one of each special element (app/SampleBoard.h).
bool& boardRequested() {
  static bool requested = false;
  return requested;
}

bool& demoRequested() {
  static bool requested = false;
  return requested;
}

// Each of these names what the game opens with; a second would be ignored without a word.
const std::string kOneStart = "--board, --demo and --level N each choose the start: give one";

}  // namespace

std::vector<ExtraOption> startUpOptions() {
  // Each command line starts from nothing asked for (runQarnel may run more than once).
  levelRequest() = {};
  boardRequested() = false;
  demoRequested() = false;
  return {
      {"--board", "", "open a sample board (goal 13) with one of each: Block, Locked, +1, -1, "
                      "Deletion, Color, Tinter and Countdown Card, Color Area, One-Side and "
                      "Rotation Channel",
       [](std::string_view) {
         if (demoRequested() || levelRequest().level != 0) return kOneStart;
         boardRequested() = true;
         return std::string();
       }},
      {"--demo", "", "show the engine's demo scene instead of the game",
       [](std::string_view) {
         if (boardRequested() || levelRequest().level != 0) return kOneStart;
         demoRequested() = true;
         return std::string();
       }},
      {"--level", "N", "open level N (1 to 160) at once (default: the title screen)",
       [](std::string_view v) {
         if (boardRequested() || demoRequested()) return kOneStart;
         return levellauncher::parseLevel(v, levelRequest());
       }},
      {"--hint", "MODE", "with --level: hint arrows for 3 moves (2), all moves (3), one (1)",
       [](std::string_view v) { return levellauncher::parseHint(v, levelRequest()); }, "--level"},
  };
}

std::filesystem::path settingsFile(const DesktopOptions& options) {
  if (demoRequested()) return {};
  return options.dataDir.empty() ? qe::defaultSettingsPath()
                                 : options.dataDir / qe::kSettingsFileName;
}

std::unique_ptr<qe::Application> makeApplication(const DesktopOptions& options) {
  const levellauncher::Request request = levelRequest();
  const std::filesystem::path settings = settingsFile(options);
  if (boardRequested()) {
    return std::make_unique<AppDelegate>(settings,
                                         [](MainScene& scene) { sampleboard::open(scene); });
  }
  if (demoRequested()) return std::make_unique<DemoApplication>(options);
  // The title screen, from which the whole game is reached; --level N opens a level at once.
  if (request.level == 0) return std::make_unique<AppDelegate>(settings, nullptr);
  return std::make_unique<AppDelegate>(
      settings, [request](MainScene& scene) { levellauncher::open(scene, request); });
}

}  // namespace qarnel::desktop

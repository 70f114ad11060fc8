#include "app/desktop/StartUp.h"

#include "app/desktop/DemoScene.h"
#include "app/AppDelegate.h"
#include "app/LevelLauncher.h"
#include "app/MainScene.h"
#include "app/SampleBoard.h"
#include "engine/store/DefaultSettingsPath.h"
#include "host/DesktopHostFlags.h"
#include "host/LocaleLanguage.h"
#include "shell/hud/StartImages.h"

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

// --time-mode: a time game, as the title's time-mode button starts it.
bool& timeModeRequested() {
  static bool requested = false;
  return requested;
}

// --shop, --store: the decorations shop or the coin store over the main menu.
enum class Panel { None, Shop, Store };
Panel& panelRequested() {
  static Panel requested = Panel::None;
  return requested;
}

// Each of these names what the game opens with; a second would be ignored without a word.
const std::string kOneStart =
    "--board, --demo, --level N, --time-mode, --shop and --store each choose the start: give "
    "one";

bool startChosen() {
  return boardRequested() || demoRequested() || levelRequest().level != 0 ||
         timeModeRequested() || panelRequested() != Panel::None;
}

std::string choosePanel(Panel panel) {
  if (startChosen()) return kOneStart;
  panelRequested() = panel;
  return {};
}

}  // namespace

std::vector<ExtraOption> startUpOptions() {
  // Each command line starts from nothing asked for (runQarnel may run more than once).
  levelRequest() = {};
  boardRequested() = false;
  demoRequested() = false;
  timeModeRequested() = false;
  panelRequested() = Panel::None;
  return {
      {"--board", "", "open a sample board (goal 13) with one of each: Block, Locked, +1, -1, "
                      "Deletion, Color, Tinter and Countdown Card, Color Area, One-Side and "
                      "Rotation Channel",
       [](std::string_view) {
         if (startChosen()) return kOneStart;
         boardRequested() = true;
         return std::string();
       }},
      {"--demo", "", "show the engine's demo scene instead of the game",
       [](std::string_view) {
         if (startChosen()) return kOneStart;
         demoRequested() = true;
         return std::string();
       }},
      {"--level", "N", "open level N (1 to 160) at once (default: the title screen)",
       [](std::string_view v) {
         if (startChosen()) return kOneStart;
         return levellauncher::parseLevel(v, levelRequest());
       }},
      {"--time-mode", "", "start a time game at once (a minute on the clock, a new puzzle for "
                          "each one solved)",
       [](std::string_view) {
         if (startChosen()) return kOneStart;
         timeModeRequested() = true;
         return std::string();
       }},
      {"--hint", "MODE", "with --level: hint arrows for 3 moves (2), all moves (3), one (1)",
       [](std::string_view v) { return levellauncher::parseHint(v, levelRequest()); }, "--level"},
      {"--shop", "", "open the decorations shop over the main menu",
       [](std::string_view) { return choosePanel(Panel::Shop); }},
      {"--store", "", "open the coin store over the main menu",
       [](std::string_view) { return choosePanel(Panel::Store); }},
  };
}

std::filesystem::path settingsFile(const DesktopOptions& options) {
  if (demoRequested()) return {};
  return options.dataDir.empty() ? qe::defaultSettingsPath()
                                 : options.dataDir / qe::kSettingsFileName;
}

std::vector<std::string> earlyImages(const DesktopOptions& options) {
  if (demoRequested()) return {};
  // A language chosen in the game is saved and wins over this guess; a wrong guess only
  // decodes another logo for nothing.
  const int answer = options.language ? host::languageAnswer(*options.language)
                                      : host::languageFromLocale(host::messagesLocale());
  return startimages::firstStartImages(answer - 1);
}

std::unique_ptr<qe::Application> makeApplication(const DesktopOptions& options) {
  const levellauncher::Request request = levelRequest();
  const std::filesystem::path settings = settingsFile(options);
  // These starts pass the title screen by, so a daily bonus panel the start opened is put
  // aside unpaid: the bonus stays due for the next start.
  if (boardRequested()) {
    return std::make_unique<AppDelegate>(settings, [](MainScene& scene) {
      scene.putDailyAside();
      sampleboard::open(scene);
    });
  }
  if (panelRequested() != Panel::None) {
    const Panel panel = panelRequested();
    return std::make_unique<AppDelegate>(settings, [panel](MainScene& scene) {
      scene.putDailyAside();
      if (panel == Panel::Shop) {
        scene.callzs();
      } else {
        scene.callstore(1);
      }
    });
  }
  if (demoRequested()) return std::make_unique<DemoApplication>(options);
  if (timeModeRequested()) {
    return std::make_unique<AppDelegate>(settings, [](MainScene& scene) {
      scene.putDailyAside();
      scene.calltimemode();
    });
  }
  // The title screen, from which the whole game is reached (with the daily bonus when one is
  // due); --level N opens a level at once.
  if (request.level == 0) return std::make_unique<AppDelegate>(settings, nullptr);
  return std::make_unique<AppDelegate>(settings, [request](MainScene& scene) {
    scene.putDailyAside();
    levellauncher::open(scene, request);
  });
}

}  // namespace qarnel::desktop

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

// What the game opens with when the command line names it: --board (the sample board with one
// of each special element, app/SampleBoard.h), --demo, --time-mode (a time game, as the
// title's time-mode button starts it), --shop or --store (the decorations shop or the coin
// store over the main menu). --level N is kept in levelRequest().
enum class Start { Title, Board, Demo, TimeMode, Shop, Store };
Start& startRequested() {
  static Start requested = Start::Title;
  return requested;
}

// Each of these names what the game opens with; a second would be ignored without a word.
const std::string kOneStart =
    "--board, --demo, --level N, --time-mode, --shop and --store each choose the start: give "
    "one";

bool startChosen() { return startRequested() != Start::Title || levelRequest().level != 0; }

std::string chooseStart(Start start) {
  if (startChosen()) return kOneStart;
  startRequested() = start;
  return {};
}

}  // namespace

std::vector<ExtraOption> startUpOptions() {
  // Each command line starts from nothing asked for (runQarnel may run more than once).
  levelRequest() = {};
  startRequested() = Start::Title;
  return {
      {"--board", "", "open a sample board (goal 13) with one of each: Block, Locked, +1, -1, "
                      "Deletion, Color, Tinter and Countdown Card, Color Area, One-Side and "
                      "Rotation Channel",
       [](std::string_view) { return chooseStart(Start::Board); }},
      {"--demo", "", "show the engine's demo scene instead of the game",
       [](std::string_view) { return chooseStart(Start::Demo); }},
      {"--level", "N", "open level N (1 to 160) at once (default: the title screen)",
       [](std::string_view v) {
         if (startChosen()) return kOneStart;
         return levellauncher::parseLevel(v, levelRequest());
       }},
      {"--time-mode", "", "start a time game at once (a minute on the clock, a new puzzle for "
                          "each one solved)",
       [](std::string_view) { return chooseStart(Start::TimeMode); }},
      {"--hint", "MODE", "with --level: hint arrows for 3 moves (2), all moves (3), one (1)",
       [](std::string_view v) { return levellauncher::parseHint(v, levelRequest()); }, "--level"},
      {"--shop", "", "open the decorations shop over the main menu",
       [](std::string_view) { return chooseStart(Start::Shop); }},
      {"--store", "", "open the coin store over the main menu",
       [](std::string_view) { return chooseStart(Start::Store); }},
  };
}

std::filesystem::path settingsFile(const DesktopOptions& options) {
  if (startRequested() == Start::Demo) return {};
  return options.dataDir.empty() ? qe::defaultSettingsPath()
                                 : options.dataDir / qe::kSettingsFileName;
}

std::vector<std::string> earlyImages(const DesktopOptions& options) {
  if (startRequested() == Start::Demo) return {};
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
  switch (startRequested()) {
    case Start::Demo: return std::make_unique<DemoApplication>(options);
    case Start::Board:
      return std::make_unique<AppDelegate>(settings, [](MainScene& scene) {
        scene.putDailyAside();
        sampleboard::open(scene);
      });
    case Start::Shop:
    case Start::Store: {
      const bool shop = startRequested() == Start::Shop;
      return std::make_unique<AppDelegate>(settings, [shop](MainScene& scene) {
        scene.putDailyAside();
        if (shop) {
          scene.callzs();
        } else {
          scene.callstore(1);
        }
      });
    }
    case Start::TimeMode:
      return std::make_unique<AppDelegate>(settings, [](MainScene& scene) {
        scene.putDailyAside();
        scene.calltimemode();
      });
    case Start::Title: break;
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

// The browser version: the game in the page's canvas (engine/web), its settings in
// localStorage, the web host's ads, analytics and shares. The page (app/web/page/index.html)
// loads this program; main() waits for the fonts, then qarnel_start() opens the game and the
// page's animation frames call qarnel_frame().
//
// The page opens on the title screen; its address may ask for a level and a language:
// "?level=12&lang=ja" (en, cn, ja, tw).

#include <emscripten.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/AppDelegate.h"
#include "app/MainScene.h"
#include "app/LevelLauncher.h"
#include "app/web/WebOptions.h"
#include "engine/Director.h"
#include "engine/store/LocalStorageMedium.h"
#include "engine/store/SettingsStore.h"
#include "engine/web/BrowserApi.h"
#include "engine/web/BrowserStorage.h"
#include "engine/web/WebBackend.h"
#include "host/LocaleLanguage.h"
#include "host/WebHost.h"
#include "shell/host/HostBridge.h"

namespace {

constexpr char kAssetFolder[] = "/assets";
constexpr char kDataFolder[] = "/data";  // screenshots before they are shared; not kept
constexpr char kSettingsKey[] = "qarnel.settings";

struct WebGame {
  std::unique_ptr<qe::WebBackend> backend;
  qe::BrowserStorage storage;
  std::unique_ptr<qe::SettingsStore> store;
  std::unique_ptr<host::WebHost> host;
  std::unique_ptr<AppDelegate> app;
  double lastFrame = -1;
};

WebGame& game() {
  static WebGame g;
  return g;
}

std::string queryParam(const char* name) {
  char value[256] = {};
  return qwQueryParam(name, value, sizeof value) ? std::string(value) : std::string();
}

void notice(const std::string& message) { qwNotice(message.c_str()); }

}  // namespace

// Fonts are in the page: the game starts.
extern "C" EMSCRIPTEN_KEEPALIVE void qarnel_start() {
  WebGame& g = game();
  qe::WebBackendOptions options;
  options.resourceFolders = {kAssetFolder};
  options.writableFolder = kDataFolder;
  options.fullSizes = qe::readFullSizes(std::filesystem::path(kAssetFolder) / "image-sizes.txt");
  g.backend = qe::WebBackend::create(options);
  if (!g.backend) {
    notice("This browser cannot show the game: it has no WebGL.");
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(kDataFolder, ec);

  qe::Director* director = qe::Director::reset(*g.backend);
  g.store = std::make_unique<qe::SettingsStore>(
      std::make_unique<qe::LocalStorageMedium>(g.storage, kSettingsKey, notice));
  director->setSettingsStore(g.store.get());

  char language[64] = {};
  qwBrowserLanguage(language, sizeof language);
  const web::PageOptions page = web::parsePageOptions(queryParam("level"), queryParam("lang"),
                                                      host::languageFromLocale(language));
  if (!page.error.empty()) notice(page.error);
  host::DesktopHostOptions hostOptions;
  hostOptions.language = page.language;
  hostOptions.dataFolder = kDataFolder;
  g.host = std::make_unique<host::WebHost>(hostOptions, std::cout);
  hostbridge::setHost(g.host.get());

  // The title screen, from which the whole game is reached; ?level=N opens a level at once
  // (a daily bonus panel the start opened is then put aside, still due).
  const levellauncher::Request start{page.level, 0};
  if (start.level == 0) {
    g.app = std::make_unique<AppDelegate>(std::filesystem::path(), nullptr);
  } else {
    g.app = std::make_unique<AppDelegate>(std::filesystem::path(), [start](MainScene& scene) {
      scene.putDailyAside();
      levellauncher::open(scene, start);
    });
  }
  director->launch(*g.app);
  qwStartLoop();
}

// One animation frame at `seconds` (the page's clock); answers whether the next frame is
// wanted at once (1) or the page may rest (0).
extern "C" EMSCRIPTEN_KEEPALIVE int qarnel_frame(double seconds) {
  WebGame& g = game();
  if (!g.backend) return 0;
  // A long pause (a hidden page, a slow frame) must not make the game jump ahead.
  const double dt = g.lastFrame < 0 ? 1.0 / 60 : std::clamp(seconds - g.lastFrame, 0.0, 0.25);
  g.lastFrame = seconds;
  qe::Director::getInstance()->mainLoop(static_cast<float>(dt));
  return g.backend->wantsNextFrame() ? 1 : 0;
}

int main() {
  qwPrepare(kAssetFolder);
  return 0;
}

/*
 * Launch gives the director a settings store if it has none and a path was given, sets provisional
 * display values, runs the main scene, then routes store problems to the log and a notice. The
 * destructor undoes the store links. Going to the background stops the animation before saving a
 * marker; coming back only restarts the animation.
 */
#include "app/AppDelegate.h"

#include <algorithm>
#include <iostream>

#include "app/MainScene.h"
#include "app/SettingsNotice.h"
#include "engine/store/SettingsStore.h"
#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/SavedKeys.h"

AppDelegate::AppDelegate(std::filesystem::path settingsFile,
                         std::function<void(MainScene&)> started, Log log)
    : settingsFile_(std::move(settingsFile)), started_(std::move(started)), log_(std::move(log)) {
  if (!log_) log_ = [](const std::string& line) { std::cerr << "qarnel: " << line << std::endl; };
}

AppDelegate::~AppDelegate() {
  qe::Director* director = qe::Director::getInstance();
  // The remembered pointer is only compared until the director proves to hold that same store, so
  // a replaced one is never dereferenced. This comes first because the next block may empty the
  // director's store.
  if (director && reportingStore_ && director->getSettingsStore() == reportingStore_) {
    reportingStore_->setProblemReporter({});
  }
  if (director && ownStore_ && director->getSettingsStore() == ownStore_.get()) {
    director->setSettingsStore(nullptr);
  }
}

bool AppDelegate::applicationDidFinishLaunching() {
  qe::Director* director = qe::Director::getInstance();
  if (!director->getSettingsStore() && !settingsFile_.empty()) {
    ownStore_ = std::make_unique<qe::SettingsStore>(settingsFile_);
    director->setSettingsStore(ownStore_.get());
  }
  director->setDisplayStats(false);
  director->setAnimationInterval(1.0 / 60);

  // Provisional until MainScene::init chooses the real design resolution.
  director->setDesignResolutionSize(480, 320, qe::ResolutionPolicy::FillAndCrop);
  const qe::Size frame = director->getFrameSize();
  float scale = 1;
  if (frame.height > 768) {
    // The smaller ratio wins: 4.8 against about 4.27 gives 4.27 here, and 2.4 against about 2.13
    // gives 2.13 below.
    scale = std::min(1536.0f / 320, 2048.0f / 480);
  } else if (frame.height > 320) {
    scale = std::min(768.0f / 320, 1024.0f / 480);
  }
  director->setContentScaleFactor(scale);

  qe::Ptr<qe::Scene> scene = MainScene::createScene();
  director->runWithScene(scene);
  // Set once the scene runs, so what the load and the first start's writes found is shown.
  if (qe::SettingsStore* store = director->getSettingsStore()) {
    reportingStore_ = store;
    // Capturing a copy of the log keeps the callback independent of this delegate's lifetime.
    store->setProblemReporter([log = log_](const std::string& message) {
      log(message);
      settingsnotice::show(message);
    });
  }
  // getMain() is null when the layer failed to initialise, and started_ is then skipped.
  if (started_ && MainScene::getMain()) started_(*MainScene::getMain());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  qe::Director* director = qe::Director::getInstance();
  director->stopAnimation();
  settings::setEncipheredInt(director->getSettingsStore(), settings::keys::kStoppedGame,
                             settings::keys::kGameInBackground);
}

void AppDelegate::applicationWillEnterForeground() {
  qe::Director::getInstance()->startAnimation();
}

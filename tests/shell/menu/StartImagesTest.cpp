// The pictures the desktop decodes ahead of a first start are the ones its loading step and
// first frame load, in the order they are asked for, in every language.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/MainScene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/store/MemoryMedium.h"
#include "engine/store/SettingsStore.h"
#include "host/FakeHost.h"
#include "shell/host/HostBridge.h"
#include "shell/hud/StartImages.h"
#include "shell/text/Language.h"

namespace {

// Bare names of the pictures a first start (nothing saved, a daily bonus due) loads up to the
// end of its first frame, the device's language being `lang`.
std::vector<std::string> loadedByFirstStart(int lang) {
  qe::HeadlessBackend::Config config;
  config.frameSize = {1080, 1920};
  qe::HeadlessRunner runner(config);
  qe::SettingsStore store(std::make_unique<qe::MemoryMedium>());
  host::FakeHost host;
  host.setClock([&runner] { return runner.now(); });
  host.setAnswer("checklang", lang + 1);
  host.setToday(host::CalendarDate{2026, 12, 25});
  hostbridge::setHost(&host);
  runner.director().setSettingsStore(&store);
  runner.runWithScene(MainScene::createScene());
  runner.runFrames(1);
  std::vector<std::string> names;
  for (const std::string& loaded : runner.backend().texturesLoaded()) {
    names.push_back(std::filesystem::path(loaded).filename().string());
  }
  runner.director().setSettingsStore(nullptr);
  hostbridge::setHost(nullptr);
  return names;
}

TEST(StartImages, AreWhatAFirstStartLoadsInItsOrderInEveryLanguage) {
  for (int lang = 0; lang < texts::kLanguageCount; ++lang) {
    SCOPED_TRACE("language " + std::to_string(lang));
    EXPECT_EQ(startimages::firstStartImages(lang), loadedByFirstStart(lang));
  }
}

}  // namespace

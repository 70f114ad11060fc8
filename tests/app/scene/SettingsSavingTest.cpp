// The game's settings on the running engine: every change reaches the medium by the end of its
// frame, and a problem with the saved settings is told on the log and on screen, once.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/MainScene.h"
#include "app/SettingsNotice.h"
#include "engine/Node.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/store/MemoryMedium.h"
#include "engine/store/SettingsFormat.h"
#include "engine/store/SettingsStore.h"
#include "shell/settings/SavedKeys.h"
#include "tests/board/scene/GameFixture.h"

namespace {

namespace keys = settings::keys;

qe::HeadlessBackend::Config configFor(const std::filesystem::path& images) {
  qe::HeadlessBackend::Config config;
  config.frameSize = {1080, 1920};
  config.resourceFolders = {images};
  return config;
}

// The game launched on a medium in memory (holding `stored` when given), its log kept.
class SettingsSaving : public ::testing::Test {
 protected:
  explicit SettingsSaving(std::optional<std::string> stored = std::nullopt)
      : images_(boardtest::boardImages()), runner(configFor(images_.path())) {
    auto memory = stored ? std::make_unique<qe::MemoryMedium>(*stored)
                         : std::make_unique<qe::MemoryMedium>();
    medium = memory.get();
    store = std::make_unique<qe::SettingsStore>(std::move(memory));
    runner.director().setSettingsStore(store.get());
    runner.launch(app);
    scene = MainScene::getMain();
    runner.runFrames(1);
  }
  ~SettingsSaving() override { runner.director().setSettingsStore(nullptr); }

  qe::SettingEntries saved() const { return qe::decodeSettings(*medium->bytes()).entries; }

  boardtest::ImageFolder images_;
  qe::HeadlessRunner runner;
  qe::MemoryMedium* medium = nullptr;
  std::unique_ptr<qe::SettingsStore> store;
  std::vector<std::string> logged;
  AppDelegate app{{}, {}, [this](const std::string& line) { logged.push_back(line); }};
  MainScene* scene = nullptr;
};

TEST_F(SettingsSaving, PlainEntriesReachTheMediumByTheEndOfTheirFrameInOneWrite) {
  const std::size_t before = medium->writes().size();
  scene->setxy(4, 4);    // "XY", at every level start
  scene->setinplay(true);  // "ISSTART"
  EXPECT_EQ(medium->writes().size(), before);
  runner.runFrames(1);
  EXPECT_EQ(medium->writes().size(), before + 1);
  EXPECT_EQ(saved().at(keys::kXY), qe::SettingValue(4));
  EXPECT_EQ(saved().at(keys::kIsStart), qe::SettingValue(true));
  runner.runFrames(10);  // frames that change nothing write nothing
  EXPECT_EQ(medium->writes().size(), before + 1);

  runner.enterBackground();  // the frames stop, the saving does not
  store->setInt(keys::kSetLang, 3);
  runner.runFrames(1);
  EXPECT_EQ(saved().at(keys::kSetLang), qe::SettingValue(3));
  EXPECT_TRUE(logged.empty());
}

TEST_F(SettingsSaving, AFailingSaveIsLoggedAndShownOnceAndTheNoticeGoesByItself) {
  medium->setWritesFail(true);
  scene->setIntegerForKey(keys::kIQ, 120);  // flushes at once
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].rfind("Could not save the settings to memory", 0), 0u) << logged[0];
  runner.runFrames(1);
  EXPECT_TRUE(runner.isTextVisible(logged[0]));

  scene->setIntegerForKey(keys::kIQ, 121);
  scene->setxy(3, 3);
  runner.advance(1);
  EXPECT_EQ(logged.size(), 1u);  // the player has been told; the game goes on
  EXPECT_EQ(scene->getIntegerForKey(keys::kIQ), 121);

  runner.advance(settingsnotice::kShownSeconds + settingsnotice::kFadeSeconds);
  EXPECT_FALSE(runner.isTextVisible(logged[0]));
  EXPECT_EQ(settingsnotice::current(), nullptr);

  medium->setWritesFail(false);  // saving works again at the next change
  scene->setIntegerForKey(keys::kIQ, 122);
  medium->setWritesFail(true);
  scene->setIntegerForKey(keys::kIQ, 123);
  EXPECT_EQ(logged.size(), 2u);  // a new failure is a new message
}

class DamagedSettingsAtStart : public SettingsSaving {
 protected:
  DamagedSettingsAtStart() : SettingsSaving(std::string("QSET\x01\x00\x00\x00garbage", 15)) {}
};

TEST_F(DamagedSettingsAtStart, TheGameStartsAndSaysWhereTheDamagedFileIsKept) {
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], "The settings file memory was damaged: 0 entries were recovered, the rest "
                       "start anew. It is kept as memory:damaged-1.");
  EXPECT_TRUE(runner.isTextVisible(logged[0]));
  ASSERT_EQ(medium->damagedCopies().size(), 1u);
  EXPECT_EQ(medium->damagedCopies()[0], std::string("QSET\x01\x00\x00\x00garbage", 15));
  // The first start's defaults were saved over it once it was kept.
  ASSERT_TRUE(medium->bytes().has_value());
  EXPECT_FALSE(qe::decodeSettings(*medium->bytes()).damaged);
  EXPECT_EQ(saved().count("FIRSTGAME"), 0u);  // enciphered: the plain name never appears
}

}  // namespace

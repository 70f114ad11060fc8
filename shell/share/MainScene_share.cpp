// Sharing and rating through the host: a text share and the store pages from the tips book's
// cover, a screenshot share from the time-mode results, and the rating prompt after the first
// win of levels 40, 80 and 120. Every host call passes the language as 1..4.

#include <filesystem>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/store/SettingsStore.h"
#include "shell/SoundGate.h"
#include "shell/host/HostBridge.h"
#include "shell/settings/SavedKeys.h"
#include "shell/share/StoreIds.h"
#include "shell/text/Language.h"

namespace {

constexpr int kFlashZ = 11;
constexpr float kFlashBelowMiddle = 515.5f;
constexpr float kFlashGrow = 0.1f;
constexpr std::uint8_t kFlashOpacity = 200;
constexpr float kFlashFade = 0.05f;

struct Milestone {
  int level;
  const char* key;
};
constexpr Milestone kMilestones[] = {{40, settings::keys::kFirst40Win},
                                     {80, settings::keys::kFirst80Win},
                                     {120, settings::keys::kFirst120Win}};

int hostLanguage(int index) { return texts::setlangValue(index); }

void jump(const qe::Ptr<qe::Node>& node, float height) {
  if (node) node->runAction(qe::JumpBy::create(0.1f, qe::Vec2(0, 0), height, 1));
}

}  // namespace

void MainScene::callshare1() {
  soundgate::playEffect("pop.mp3");
  jump(share.menuBarShareIcon, 25);
  hostbridge::callShareText(hostLanguage(language.index));
}

void MainScene::callrate() {
  soundgate::playEffect("pop.mp3");
  jump(share.rateButton, 10);
  hostbridge::openstore(share::kStoreId);
}

void MainScene::calltmpvq() {
  soundgate::playEffect("pop.mp3");
  hostbridge::openstore(share::kOtherGameStoreId);
}

void MainScene::callwinshare() {
  if (share.capturing) return;
  soundgate::playEffect("camera.mp3");
  logflurry("CallTimeModeShare");

  // The flash starts invisible, so the picture taken in this same frame does not show it.
  qe::Ptr<qe::Sprite> flash = qe::Sprite::create("flash.png");
  flash->setPosition(layout.visibleOrigin.x + layout.visibleSize.width / 2,
                     layout.visibleOrigin.y + layout.visibleSize.height / 2 - kFlashBelowMiddle);
  flash->setScale(0);
  flash->setOpacity(0);
  addChild(flash, kFlashZ, tags::kScreenshotFlash);
  flash->runAction(qe::Sequence::create(
      qe::Spawn::create(qe::ScaleTo::create(kFlashGrow, 1), qe::FadeTo::create(kFlashGrow, kFlashOpacity)),
      qe::FadeOut::create(kFlashFade), qe::RemoveSelf::create()));

  // The host is asked only once the file is on disk; a capture that failed shares nothing.
  share.capturing = true;
  const int counter = timeMode.counter;
  const int lang = hostLanguage(language.index);
  qe::Director::getInstance()->captureScreen(
      share::kScreenshotFile,
      [this, counter, lang](qe::CaptureResult result, const std::filesystem::path& file) {
        share.capturing = false;
        if (result == qe::CaptureResult::Ok) hostbridge::callShare(file.string(), counter, lang);
      });
}

void MainScene::poprate() {
  ++calls.poprate;
  qe::SettingsStore* store = qe::Director::getInstance()->getSettingsStore();
  if (store == nullptr) return;
  for (const Milestone& m : kMilestones) {
    if (board.level != m.level || store->getBool(m.key)) continue;
    // Saved before the host is asked: a host without the prompt still asks only once.
    store->setBool(m.key, true);
    hostbridge::poprate(hostLanguage(language.index));
  }
}

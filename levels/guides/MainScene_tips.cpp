// Tip pages: the page of a card kind shown the first time its level is reached, the notices
// of the win panel, and the tips book opened from the main menu.

#include "app/MainScene.h"
#include "engine/Director.h"
#include "engine/store/SettingsStore.h"
#include "levels/ScreenValue.h"
#include "levels/guides/GuideSupport.h"
#include "levels/guides/TipsBook.h"
#include "shell/SoundGate.h"
#include "shell/settings/SavedKeys.h"

namespace {

// The page introducing the card kind of `level`: levels 1, 11, ..., 141 introduce pages 1 to
// 15; 0 for every other level.
int introducedPage(int level) {
  if (level < 1 || level > 141 || level % 10 != 1) return 0;
  return (level - 1) / 10 + 1;
}

}  // namespace

void MainScene::checktip() {
  ++calls.checktip;
  const int page = introducedPage(board.level);
  if (page == 0) return;
  qe::SettingsStore* s = qe::Director::getInstance()->getSettingsStore();
  if (s == nullptr) return;
  const std::string key = settings::keys::tipShownKey(board.level);
  if (s->getBool(key)) return;
  calltip(page);
  s->setBool(key, true);
  s->flush();  // written as it is shown: a page seen once is not shown again after a kill
}

void MainScene::calltip(int k) {
  ++calls.calltip;
  calls.lastTip = k;
  if (k < 1 || k > TipsBook::kPages) return;
  guides::holdSwipes(*this);
  guides.tipPage = k;
  guides::book(*this).open(k, language.index);
}

void MainScene::callstar() {
  if (guides::book(*this).isOpen()) return;  // its icon is under the open book
  flow.overlay = true;
  soundgate::playEffect("pop.mp3");
  // (The main menu's bar, which opens the book, is disabled here once it exists.)
  guides.tipPage = 0;
  guides::book(*this).open(0, language.index);
}

void MainScene::callnexttip() {
  TipsBook& tips = guides::book(*this);
  if (!tips.isOpen()) return;
  soundgate::playEffect("flap1.mp3");
  if (guides.tipPage >= TipsBook::kPages) {
    guides.tipPage = 0;
  } else {
    guides.tipPage += 1;
    tips.nudge(true);
  }
  tips.showPage(guides.tipPage, language.index);
}

void MainScene::calllasttip() {
  TipsBook& tips = guides::book(*this);
  if (!tips.isOpen()) return;
  soundgate::playEffect("flap1.mp3");
  if (guides.tipPage <= 0) {
    guides.tipPage = TipsBook::kPages;
  } else {
    guides.tipPage -= 1;
    tips.nudge(false);
  }
  tips.showPage(guides.tipPage, language.index);
}

void MainScene::callclosetip() {
  TipsBook& tips = guides::book(*this);
  if (!tips.isOpen()) return;  // a second press while it slides out
  soundgate::playEffect("popout.mp3");
  guides::releaseSwipes(*this);
  tips.close({});
  guides.tipPage = 0;
  flow.overlay = false;
  // The first tip of level 1 hands over to its guide.
  if (board.level == 1 && inplay() && flow.screen == screenvalue::kInLevel && !timeMode.active) yindao(1);
}

// The first-time guided hints of levels 2, 3 and 4: arrows along the whole solution, shown a
// moment after the board appears, once per player.

#include "app/MainScene.h"
#include "app/Tags.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/store/SettingsStore.h"
#include "levels/ScreenValue.h"
#include "levels/guides/GuideSupport.h"
#include "levels/scene/GuidedHints.h"
#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/SavedKeys.h"

namespace {

qe::SettingsStore* store() { return qe::Director::getInstance()->getSettingsStore(); }

}  // namespace

void MainScene::scheduleguides(int level) {
  // A guide still waiting for an earlier board must not fire on this one, and a guide of an
  // earlier board does not restrict this one's swipes.
  stopActionByTag(tags::kGuideStep);
  flow.guidedPlay = false;

  const guidedhints::Guide* guide = guidedhints::guideOf(level);
  if (guide == nullptr || timeMode.active) return;
  const std::string key = settings::keys::firstYindaoKey(level);
  if (settings::getEncipheredInt(store(), key) == guidedhints::kDone) return;

  if (guide->holdsInputAtOnce) {
    guides::holdSwipes(*this);
    flow.guidedPlay = true;
    setlevelbuttons(false);
  }
  auto step = qe::Sequence::create(qe::DelayTime::create(guide->delay),
                                   qe::CallFunc::create([this, level, key] {
                                     // Only on the board it was scheduled for, untouched: a
                                     // player who left, or swiped already, is not held to
                                     // the solution from its start.
                                     if (board.level != level || flow.screen != screenvalue::kInLevel) return;
                                     if (!inplay() || board.step != 0 || timeMode.active) return;
                                     runguide(level);
                                     settings::setEncipheredInt(store(), key, guidedhints::kDone);
                                   }));
  step->setTag(tags::kGuideStep);
  runAction(step);
}

void MainScene::endguide() {
  stopActionByTag(tags::kGuideStep);
  stopAllActionsByTag(tags::kGuideFrames);
  for (const qe::Ptr<qe::Sprite>& frame : guides.frames) frame->removeFromParent();
  guides.frames.clear();
  flow.guidedPlay = false;
  guides::releaseSwipes(*this);
}

void MainScene::runguide(int level) {
  flow.guidedPlay = true;
  hint.display = true;
  hint.mode = 3;  // arrows along the whole solution
  checkhint();
  if (level == 2) yindao(2);
}

// Launch, the first start's settings, going to the background and coming back.

#include <gtest/gtest.h>

#include "app/MainScene.h"
#include "board/CardSprite.h"
#include "engine/EventListener.h"
#include "engine/actions/Actions.h"
#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/OffsetCoding.h"
#include "shell/settings/SavedKeys.h"
#include "tests/board/scene/GameFixture.h"

namespace {

using LifecycleTest = boardtest::GameTest;
namespace keys = settings::keys;

TEST_F(LifecycleTest, LaunchBuildsOneMainSceneRunningAtSixtyFrames) {
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(runner.scene()->getChildrenCount(), 1u);
  // The test holds the layer itself, not a copy: MainScene must be the running scene's one child.
  EXPECT_EQ(runner.scene()->getChildren().front().get(), scene);
  EXPECT_DOUBLE_EQ(runner.director().getAnimationInterval(), 1.0 / 60);
  EXPECT_FLOAT_EQ(runner.director().getContentScaleFactor(), 1);
  EXPECT_EQ(scene->board.core.operators(), (std::array<int, 4>{1, 2, 3, 4}));
  EXPECT_FALSE(inPlay());
}

TEST_F(LifecycleTest, TheFirstStartWritesItsDefaultsEnciphered) {
  qe::SettingsStore* s = store.get();
  EXPECT_EQ(settings::getEncipheredInt(s, keys::kStoppedGame), keys::kGameRunning);
  EXPECT_EQ(settings::getEncipheredInt(s, keys::kFirstGame), 1);
  EXPECT_EQ(settings::getEncipheredInt(s, keys::kIQ), 0);
  // Hints and decorations are coded before they are enciphered, so reading one takes both steps in
  // reverse: decipher, then decode.
  EXPECT_EQ(settings::kHintsCode.decode(settings::getEncipheredInt(s, keys::kHintss)), 0);
  EXPECT_EQ(settings::kDecorationCode.decode(settings::getEncipheredInt(s, keys::kZsCardUsed)), 0);
  // getIntegerForKey undoes the enciphering only. What it returns here is still the coded zero,
  // and a caller has to decode it.
  EXPECT_EQ(scene->getIntegerForKey(keys::kZsNowUsed), settings::kDecorationCode.encode(0));
  EXPECT_FALSE(s->has(keys::kHintss));  // the plain name never reaches the store
}

TEST_F(LifecycleTest, TheBackgroundMarkerIsWrittenEveryTimeAndKeptOnReturn) {
  for (int i = 0; i < 2; ++i) {
    // Coming back leaves the marker at kGameInBackground, so it is set to running again each
    // round; otherwise the second round would pass on the first round's write.
    scene->setIntegerForKey(keys::kStoppedGame, keys::kGameRunning);
    runner.enterBackground();
    EXPECT_EQ(scene->getIntegerForKey(keys::kStoppedGame), keys::kGameInBackground);
    EXPECT_FALSE(runner.director().isAnimationRunning());
    runner.enterForeground();
    EXPECT_TRUE(runner.director().isAnimationRunning());
    EXPECT_EQ(scene->getIntegerForKey(keys::kStoppedGame), keys::kGameInBackground);
  }
}

TEST_F(LifecycleTest, TheBoardKeepsItsStateAcrossTheBackground) {
  layOut(boardtest::boardWithRow(0, 5, 0, 3), 999, 20);
  swipe(3);
  runner.enterBackground();
  runner.advance(1);
  runner.enterForeground();
  EXPECT_EQ(scene->board.step, 1);
  // Direction 3 is left: the 3 has gone from column 2 to column 1, and the 5 was already at the
  // edge.
  EXPECT_EQ(scene->cardAt(1, 0).getNumber(), 3);
}

TEST_F(LifecycleTest, CleanupBetweenBoardsKeepsTheLayerGoingAndTakingTheLayerDownStopsIt) {
  layOut(boardtest::boardWithRow(0, 5, 0, 3), 999, 20);
  bool fired = false;
  // Started before the cleanup and due after it, so it fires only if cleanup leaves the layer's
  // own actions running.
  scene->runAction(qe::Sequence::create(qe::DelayTime::create(0.1f),
                                        qe::CallFunc::create([&fired] { fired = true; })));
  scene->cleanup();  // as the level flow disposes of a board
  EXPECT_EQ(scene->board.cards[0][0], nullptr);
  runner.advance(0.2);
  EXPECT_TRUE(fired);
  EXPECT_TRUE(scene->touch.swipes->isRegistered());
  // A new board can be laid out and played after the cleanup, with the same listener still taking
  // the swipes.
  layOut(boardtest::boardWithRow(0, 5, 0, 3), 999, 20);
  swipe(3);
  EXPECT_EQ(scene->board.step, 1);

  // The engine taking the layer off the screen cleans it up as any node: its listener goes
  // and no action of its runs again.
  const qe::Ptr<qe::Node> keep = runner.scene()->getChildren().front();
  // This and `keep` hold on to the listener and the layer, so both can still be asked once the
  // layer is out of the scene.
  const qe::Ptr<qe::EventListenerTouchOneByOne> swipes = scene->touch.swipes;
  scene->runAction(qe::Sequence::create(qe::DelayTime::create(0.1f),
                                        qe::CallFunc::create([&fired] { fired = true; })));
  // The first half left the flag true. No frame runs between queueing the action and this line, so
  // clearing it here loses nothing.
  fired = false;
  keep->removeFromParent();
  EXPECT_FALSE(swipes->isRegistered());
  EXPECT_EQ(scene->board.cards[0][0], nullptr);
  EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
  // Twice the action's delay, so it would have fired by now had it survived the removal.
  runner.advance(0.2);
  EXPECT_FALSE(fired);
}

TEST_F(LifecycleTest, TextsRoundTripThroughTheEncipheredStore) {
  scene->setStringForKey("TOMORROW", "20261224");
  EXPECT_EQ(scene->getStringForKey("TOMORROW"), "20261224");
  // A negative number must come back with its sign.
  scene->setIntegerForKey("BESTN", -42);
  EXPECT_EQ(scene->getIntegerForKey("BESTN"), -42);
  // As with the defaults, the entry is not to be found under its plain name.
  EXPECT_FALSE(store->has("BESTN"));
}

}  // namespace

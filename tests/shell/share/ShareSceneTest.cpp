// Sharing and rating on the game scene: the rating prompt's milestones, the cover's buttons
// and the time-mode screenshot share.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Tags.h"
#include "engine/DrawContext.h"
#include "engine/Sprite.h"
#include "host/FakeHost.h"
#include "shell/text/Language.h"
#include "tests/board/startup/SceneRunner.h"

namespace {

using scenetest::SceneRunner;

// Both steps are checked: at() throws when the call has too few arguments, and std::get throws
// when the argument is not an int.
int intArg(const host::FakeHost::Call& call, std::size_t i) { return std::get<int>(call.args.at(i)); }

// A win of `level` as the win check reports it to the rating prompt.
void winLevel(SceneRunner& s, int level) {
  // No board is played; the level number is set directly, and poprate() decides from it and from
  // the milestones already saved.
  s.scene->board.level = level;
  s.scene->poprate();
}

TEST(RatePrompt, AsksOnlyAtTheFirstWinOfEachMilestone) {
  struct Case {
    std::vector<int> wins;
    std::size_t prompts;
  };
  // In the last case the wins of 120, 80 and 40 each ask once, while the second 120 and the second
  // 80 stay silent, which makes 3. The order of the milestones does not matter.
  const Case cases[] = {
      {{40}, 1},
      {{40, 40}, 1},               // a second win of 40 asks no more
      {{40, 80, 120}, 3},
      {{1, 39, 41, 100, 160}, 0},  // the first and the last level never ask
      {{120, 80, 120, 40, 80}, 3},
  };
  for (const Case& c : cases) {
    // Each case needs a new scene with its own store, or the milestones saved by one case would
    // silence the prompts of the next.
    SceneRunner s;
    // Calls made while the scene was starting are dropped, so the count below covers the wins
    // alone.
    s.host.clearCalls();
    for (int level : c.wins) winLevel(s, level);
    EXPECT_EQ(s.host.countCalls("poprate"), c.prompts) << "after " << c.wins.size() << " wins";
  }
}

TEST(RatePrompt, SavesTheMilestoneAndPassesTheLanguage) {
  // The language is put into the store before the scene is built, so the scene starts with it as a
  // saved choice.
  SceneRunner s([](qe::SettingsStore& store) { store.setInt(settings::keys::kSetLang, 3); });
  s.host.clearCalls();
  winLevel(s, 80);
  EXPECT_TRUE(s.store.getBool(settings::keys::kFirst80Win));
  // Each milestone has its own flag: a win of 80 does not use up the prompt for 40.
  EXPECT_FALSE(s.store.getBool(settings::keys::kFirst40Win));
  ASSERT_EQ(s.host.countCalls("poprate"), 1u);
  EXPECT_EQ(intArg(s.host.callsTo("poprate")[0], 0), 3);  // Japanese
}

TEST(RatePrompt, AHostWithoutThePromptStillCountsTheMilestone) {
  SceneRunner s;
  // The flag must not depend on the host answering. The win of 40 is saved although no prompt
  // could be shown.
  s.host.removeMethod("poprate");
  winLevel(s, 40);
  EXPECT_TRUE(s.store.getBool(settings::keys::kFirst40Win));
}

TEST(CoverButtons, EachAsksTheHostWithAPopAndItsButtonJumps) {
  struct Case {
    // The buttons are held as pointers to members so that one loop can press each and then look at
    // both sprites.
    void (MainScene::*press)();
    const char* method;
    qe::Ptr<qe::Node> ShareState::*jumper;  // null: nothing jumps
    float height;
  };
  const Case cases[] = {
      {&MainScene::callshare1, "callShareText", &ShareState::menuBarShareIcon, 25},
      {&MainScene::callrate, "openstore", &ShareState::rateButton, 10},
      {&MainScene::calltmpvq, "openstore", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    SceneRunner s([](qe::SettingsStore& store) { store.setInt(settings::keys::kSetLang, 2); });
    // Both sprites are placed at y 590 in each case, even when only one or neither should jump, so
    // a jump of the wrong one shows up too.
    for (auto* slot : {&s.scene->share.menuBarShareIcon, &s.scene->share.rateButton}) {
      *slot = qe::Sprite::create("rate.png");
      (*slot)->setPosition(500, 590);
      s.scene->addChild(*slot, 16);
    }
    s.host.clearCalls();
    // The time is taken before the press, so an earlier pop cannot pass for this one.
    const double t = s.runner.now();
    (s.scene->*c.press)();
    EXPECT_TRUE(s.runner.playedSince("pop.mp3", t));
    ASSERT_EQ(s.host.countCalls(c.method), 1u);
    // The jump lasts 0.1 s, so at 0.05 s the sprite is near its highest point: about 590 + 25 =
    // 615 for the share icon and 600 for the rate button. The margin of 2 allows for a frame that
    // misses the exact peak.
    s.runner.advance(0.05);  // halfway through the jump
    for (auto slot : {&ShareState::menuBarShareIcon, &ShareState::rateButton}) {
      const float y = (s.scene->share.*slot)->getPositionY();
      if (slot == c.jumper) {
        EXPECT_NEAR(y, 590 + c.height, 2);
      } else {
        EXPECT_EQ(y, 590);
      }
    }
    // At 0.15 s in all the jump is over, and the sprite has to be back at exactly 590, or repeated
    // presses would make it drift.
    s.runner.advance(0.1);
    if (c.jumper != nullptr) {
      EXPECT_EQ((s.scene->share.*c.jumper)->getPositionY(), 590);
    }
  }
}

TEST(CoverButtons, TheTextShareCarriesTheLanguageAndTheStorePagesDiffer) {
  SceneRunner s([](qe::SettingsStore& store) { store.setInt(settings::keys::kSetLang, 4); });
  s.host.clearCalls();
  s.scene->callshare1();
  s.scene->callrate();
  s.scene->calltmpvq();
  EXPECT_EQ(intArg(s.host.callsTo("callShareText")[0], 0), 4);
  const auto pages = s.host.callsTo("openstore");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_FALSE(host::textArg(pages[0], 0).empty());
  // Both buttons call the same host method, so only the page argument tells the rating page from
  // the other one.
  EXPECT_NE(host::textArg(pages[0], 0), host::textArg(pages[1], 0));
}

// Starts each test with captures that succeed, a counter of 17 that can be recognised among the
// arguments of the share, and no host calls left from building the scene.
class ScreenshotShare : public ::testing::Test {
 protected:
  ScreenshotShare() {
    s.runner.backend().setCaptureResult(qe::CaptureResult::Ok);
    s.scene->timeMode.counter = 17;
    s.host.clearCalls();
  }
  std::string expectedPath() const {
    return (s.runner.backend().writableFolder() / "screenshot.png").string();
  }
  SceneRunner s;
};

TEST_F(ScreenshotShare, TwoSharesOverwriteOneFileAndTheHostGetsItsPathTwice) {
  for (int share = 0; share < 2; ++share) {
    const double t = s.runner.now();
    s.scene->callwinshare();
    EXPECT_TRUE(s.runner.playedSince("camera.mp3", t));
    s.runner.advance(0.3);  // the flash is over
  }
  const auto& captures = s.runner.backend().captures();
  ASSERT_EQ(captures.size(), 2u);
  const auto shares = s.host.callsTo("callShare");
  ASSERT_EQ(shares.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    // Both captures carry the same path, so the second picture replaces the first instead of
    // adding a file.
    EXPECT_EQ(captures[i].file.string(), expectedPath());
    EXPECT_EQ(host::textArg(shares[i], 0), expectedPath());
    // The 17 is the time mode counter set by the fixture.
    EXPECT_EQ(intArg(shares[i], 1), 17);
    EXPECT_EQ(intArg(shares[i], 2), 1);  // English
  }
  std::size_t logged = 0;
  for (const auto& call : s.host.callsTo("normalevent")) {
    // The host's event method may carry other events as well, so only those with this name are
    // counted.
    if (host::textArg(call, 0) == "CallTimeModeShare") ++logged;
  }
  EXPECT_EQ(logged, 2u);
}

TEST_F(ScreenshotShare, TheFlashComesAfterThePictureAndGoesAway) {
  s.scene->callwinshare();
  ASSERT_EQ(s.runner.backend().captures().size(), 1u);
  // The backend notes which images were visible at the moment of the capture. The flash must not
  // be among them, or it would cover the shared picture.
  for (const std::string& image : s.runner.backend().captures()[0].visibleImages) {
    EXPECT_NE(image, "flash.png");
  }
  s.runner.advance(0.1);
  const auto flashes = s.runner.drawnWithTexture("flash.png");
  ASSERT_EQ(flashes.size(), 1u);
  // After 0.1 s the flash is still more than half opaque; 0.1 s later its node has been removed
  // from the scene, not just made invisible.
  EXPECT_GT(flashes[0].tint.a, 150);
  s.runner.advance(0.1);
  EXPECT_EQ(s.scene->getChildByTag(tags::kScreenshotFlash), nullptr);
}

TEST_F(ScreenshotShare, APictureThatWasNotSavedIsNotShared) {
  // Replaces the success set by the fixture, so the capture is tried but leaves no picture to
  // share.
  s.runner.backend().setCaptureResult(qe::CaptureResult::Failed);
  s.scene->callwinshare();
  EXPECT_EQ(s.host.countCalls("callShare"), 0u);
  s.runner.advance(0.3);
  s.runner.backend().setCaptureResult(qe::CaptureResult::Ok);
  s.scene->callwinshare();  // the failed one holds nothing back
  EXPECT_EQ(s.host.countCalls("callShare"), 1u);
}

// A node that presses the share button while the frame is being drawn, when the picture can
// only be taken once the frame is finished.
class PressWhileDrawing : public qe::Node {
 public:
  static qe::Ptr<PressWhileDrawing> create() {
    auto node = makeNode<PressWhileDrawing>();
    node->setRedrawnEveryFrame(true);  // its draw() presses whenever asked to
    return node;
  }
  void draw(DrawContext&, const qe::Affine&, qe::Color4B) override {
    if (!press) return;
    // The action is moved out and `press` is cleared before the call, so a draw() during the
    // action or in a later frame does not press again. The explicit null is needed because a
    // moved-from std::function has no specified content.
    const std::function<void()> once = std::move(press);
    press = nullptr;
    once();
  }
  std::function<void()> press;
};

TEST_F(ScreenshotShare, OneCaptureAtATimeAndTheShareWaitsForIt) {
  auto hook = PressWhileDrawing::create();
  // A value no correct run gives: if the hook were never drawn, the check for 0 below would fail
  // instead of passing unnoticed.
  std::size_t sharesDuringDraw = 99;
  hook->press = [&] {
    s.scene->callwinshare();
    s.scene->callwinshare();  // while the first picture is still pending
    sharesDuringDraw = s.host.countCalls("callShare");
  };
  s.scene->addChild(hook, 20);
  s.runner.runFrames(1);
  // Inside draw() neither press has shared yet. Once the frame is finished there is one capture
  // and one share, so the second press was dropped and not queued for later.
  EXPECT_EQ(sharesDuringDraw, 0u);
  EXPECT_EQ(s.runner.backend().captures().size(), 1u);
  EXPECT_EQ(s.host.countCalls("callShare"), 1u);
  s.runner.advance(0.3);
  s.scene->callwinshare();  // the next press is a new share
  EXPECT_EQ(s.host.countCalls("callShare"), 2u);
}

}  // namespace

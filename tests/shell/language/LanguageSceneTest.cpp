// The interface language on the game scene: the first choice, the language button, and the
// fact label of Traditional Chinese.

#include <gtest/gtest.h>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "shell/text/Language.h"
#include "shell/text/LongTexts.h"
#include "tests/board/startup/SceneRunner.h"

namespace {

using scenetest::SceneRunner;

// A stored 0 means that no choice has been saved, so the host is asked. Its answers count from 1
// while language.index counts from 0: answer 3 gives index 2, Japanese. The store must still read
// 0 afterwards, or a later start would take the device's language for the player's own choice.
TEST(LanguageAtStart, TheDeviceLanguageIsUsedAndNotSaved) {
  SceneRunner s;
  s.host.setAnswer("checklang", 3);  // Japanese
  // Drops the calls recorded while the scene was being built, so the count below covers
  // chooselang() alone.
  s.host.clearCalls();
  s.scene->chooselang();
  EXPECT_EQ(s.scene->language.index, texts::kJapanese);
  EXPECT_EQ(s.host.countCalls("checklang"), 1u);
  EXPECT_EQ(s.store.getInt(settings::keys::kSetLang), 0);
}

TEST(LanguageAtStart, TheSavedChoiceWinsAndTheHostIsNotAsked) {
  // The setting goes in through the constructor because the loading step already depends on the
  // language, for instance when it builds the logo.
  SceneRunner s([](qe::SettingsStore& store) { store.setInt(settings::keys::kSetLang, 4); });
  s.host.setAnswer("checklang", 3);
  s.host.clearCalls();
  s.scene->chooselang();
  EXPECT_EQ(s.scene->language.index, texts::kTraditionalChinese);
  // Zero calls shows that the saved value is read first, not that it merely overrides the host's
  // answer.
  EXPECT_EQ(s.host.countCalls("checklang"), 0u);
}

TEST(LanguageAtStart, AHostWithoutAnAnswerGivesEnglish) {
  SceneRunner s;
  s.host.removeMethod("checklang");
  s.scene->chooselang();
  EXPECT_EQ(s.scene->language.index, texts::kEnglish);
}

TEST(LanguageButton, FourPressesComeBackAndSaveTheChoice) {
  SceneRunner s;
  s.host.setAnswer("checklang", 3);
  s.scene->chooselang();
  const int start = s.scene->language.index;
  const int expected[4] = {3, 0, 1, 2};  // from Japanese: Traditional Chinese, English, ...
  for (int press = 0; press < 4; ++press) {
    // Taken anew before each press, so an earlier press's sound cannot satisfy the check.
    const double t = s.runner.now();
    s.scene->calllang();
    EXPECT_EQ(s.scene->language.index, expected[press]);
    // The saved value is the index plus one, which keeps 0 free for "nothing saved". The first
    // press gives index 3 and saves 4; the second wraps to index 0 and saves 1.
    EXPECT_EQ(s.store.getInt(settings::keys::kSetLang), expected[press] + 1);
    EXPECT_TRUE(s.runner.playedSince("pop.mp3", t));
    // Longer than the 0.3 s in which a further press is ignored; with a shorter wait the next
    // press would change nothing.
    s.runner.advance(0.35);
  }
  EXPECT_EQ(s.scene->language.index, start);
  EXPECT_EQ(s.store.getInt(settings::keys::kSetLang), start + 1);
}

TEST(LanguageButton, ASecondPressWithinThreeTenthsOfASecondIsIgnored) {
  SceneRunner s([](qe::SettingsStore& store) { store.setInt(settings::keys::kSetLang, 1); });
  s.scene->chooselang();
  s.scene->calllang();
  s.runner.advance(0.2);
  s.scene->calllang();
  EXPECT_EQ(s.scene->language.index, texts::kSimplifiedChinese);
  // Now 0.35 s after the accepted press but only 0.15 s after the ignored one, so an ignored press
  // must not restart the wait.
  s.runner.advance(0.15);
  s.scene->calllang();
  EXPECT_EQ(s.scene->language.index, texts::kJapanese);
}

TEST(LanguageButton, TheRegisteredButtonsAndCreditsChangeAndTheLogoIsRebuilt) {
  SceneRunner s([](qe::SettingsStore& store) { store.setInt(settings::keys::kSetLang, 1); });
  s.scene->chooselang();
  LanguageState& lang = s.scene->language;
  lang.languageButton = qe::Sprite::create("lang1.png");
  s.scene->addChild(lang.languageButton);
  for (auto& button : lang.menuButtons) {
    button = qe::Sprite::create("easyb.png");
    s.scene->addChild(button);
  }
  // The label hangs under a node other than the scene, so the parent check below proves that its
  // replacement joins the same parent.
  auto cover = qe::Node::create();
  s.scene->addChild(cover);
  lang.creditsLabel = qe::Label::createWithTTF("old", "jp.ttf", 60);
  lang.creditsLabel->setPosition(300, 400);
  cover->addChild(lang.creditsLabel, 4);
  // Kept only to compare addresses; it must not be dereferenced after the switch, which may
  // destroy the old label.
  const qe::Label* old = lang.creditsLabel.get();

  const PendingCalls before = s.scene->calls;  // the loading step built the first logo
  s.scene->calllang();  // to Simplified Chinese
  EXPECT_EQ(s.scene->calls.clearlogo, before.clearlogo + 1);
  // The press only clears the logo; the new one is built within the following 0.1 s, as the last
  // two checks show.
  EXPECT_EQ(s.scene->calls.createlogo, before.createlogo);
  EXPECT_EQ(lang.languageButton->getTextureName(), "lang2.png");
  // The last image ends in 2 where the other six end in 1, so one suffix does not fit all seven.
  const char* images[7] = {"easyb1.png",    "normalb1.png", "hardb1.png", "ultrab1.png",
                           "classicb1.png", "timeb1.png",   "hintb2.png"};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(lang.menuButtons[i]->getTextureName(), images[i]);
  ASSERT_NE(lang.creditsLabel.get(), old);
  EXPECT_EQ(lang.creditsLabel->getParent(), cover.get());
  EXPECT_EQ(lang.creditsLabel->getPosition(), qe::Vec2(300, 400));
  EXPECT_EQ(lang.creditsLabel->getFontFile(), "cn.ttf");
  EXPECT_EQ(lang.creditsLabel->getString(), texts::resources(texts::kSimplifiedChinese).credits);
  s.runner.advance(0.1);
  EXPECT_EQ(s.scene->calls.createlogo, before.createlogo + 1);
  EXPECT_EQ(s.scene->calls.runlogo, before.runlogo + 1);
}

TEST(LanguageButton, AMutedGameSwitchesSilently) {
  // True under kVol means the sound is off.
  SceneRunner s([](qe::SettingsStore& store) { store.setBool(settings::keys::kVol, true); });
  const double t = s.runner.now();
  s.scene->calllang();
  EXPECT_FALSE(s.runner.playedSince("pop.mp3", t));
}

TEST(FactLabel, TraditionalChineseShowsTheChineseFactInItsOwnFont) {
  SceneRunner s([](qe::SettingsStore& store) { store.setInt(settings::keys::kSetLang, 4); });
  s.scene->chooselang();
  s.scene->setfactlabel(1);
  const qe::Label& label = *s.scene->language.factLabel;
  EXPECT_EQ(label.getString(), texts::fact(texts::kSimplifiedChinese, 1));
  EXPECT_EQ(label.getFontFile(), "cntw.ttf");
  // Without this, the text comparison above would also pass if both strings were empty.
  EXPECT_FALSE(label.getString().empty());
  EXPECT_FALSE(label.isVisible());  // the win panel shows it
}

TEST(FactLabel, LoadingMakesAHiddenBlankLabelAndTheHintTable) {
  SceneRunner s;
  s.scene->loadtxt();
  const qe::Label& label = *s.scene->language.factLabel;
  EXPECT_EQ(label.getString(), " ");
  EXPECT_EQ(label.getFontFile(), "jp.ttf");
  EXPECT_FALSE(label.isVisible());
  EXPECT_EQ(label.getLocalZOrder(), 11);
  EXPECT_EQ(s.scene->hintdirection(3, 0), 1);
  EXPECT_EQ(s.scene->hintdirection(3, 1), 3);
  EXPECT_EQ(s.scene->hintdirection(3, 2), 0);
}

}  // namespace

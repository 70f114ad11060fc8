// The interface language: chosen at start, switched with the language button, and the fact
// label of the win panel. The texts themselves live in shell/text.

#include <string>

#include "app/MainScene.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/store/SettingsStore.h"
#include "levels/table/LevelTable.h"
#include "shell/Look.h"
#include "shell/host/HostBridge.h"
#include "shell/SoundGate.h"
#include "shell/settings/SavedKeys.h"
#include "shell/text/FactLabel.h"
#include "shell/text/Language.h"
#include "shell/text/LongTexts.h"

namespace {

constexpr qe::Color4B kTextColor = look::kText4;
constexpr int kFactZOrder = 11;
// The lock outlasts kLogoRebuildDelay (0.3 s against 0.05 s), so the logo rebuild of one press
// comes due before the next press is accepted.
constexpr float kLanguageButtonLock = 0.3f;
constexpr float kLogoRebuildDelay = 0.05f;

// May be null, so callers test it before reading or writing the saved choice.
qe::SettingsStore* store() { return qe::Director::getInstance()->getSettingsStore(); }

}  // namespace

void MainScene::chooselang() {
  const int setlang = store() != nullptr ? store()->getInt(settings::keys::kSetLang) : 0;
  // The device is asked only while the player has never chosen; its answer is not saved.
  language.index = texts::languageAtStart(setlang, [this] { return checklang(); });
  loadtxt();
}

int MainScene::checklang() { return hostbridge::checklang(); }

void MainScene::loadtxt() {
  // The descriptions and facts are compiled-in tables (shell/text); the solutions become the
  // hint table here.
  levels::fillHintTable(hint.table);

  // Reassigning the pointer alone would leave the old label among the scene's children, so a
  // repeated call takes it off first. The new one is a hidden blank until setfactlabel() replaces
  // it.
  if (language.factLabel) language.factLabel->removeFromParent();
  language.factLabel = qe::Label::createWithTTF(" ", "jp.ttf", 60, qe::Size(700, 600),
                                                qe::HAlign::Center, qe::VAlign::Center);
  language.factLabel->setTextColor(kTextColor);
  language.factLabel->setPosition(layout.visibleOrigin.x + layout.visibleSize.width / 2,
                                  layout.visibleOrigin.y + layout.visibleSize.height / 2 - 60);
  language.factLabel->setVisible(false);
  addChild(language.factLabel, kFactZOrder);
}

// Builds a new label for each fact, since font, size, box and line height all depend on the
// language and the text. It is left hidden for the caller to show. calllang() does not touch it,
// so after a switch the fact changes language at the next call here.
void MainScene::setfactlabel(int level) {
  const std::string_view text = texts::fact(language.index, level);
  const texts::FactLabelLayout look = texts::factLabelLayout(language.index, text);
  if (language.factLabel) language.factLabel->removeFromParent();
  language.factLabel = qe::Label::createWithTTF(
      text, look.font, static_cast<float>(look.size),
      qe::Size(static_cast<float>(look.width), static_cast<float>(look.height)),
      qe::HAlign::Center, qe::VAlign::Center);
  language.factLabel->setTextColor(kTextColor);
  language.factLabel->setLineHeight(static_cast<float>(look.lineHeight));
  language.factLabel->setPosition(layout.visibleOrigin.x + layout.visibleSize.width / 2,
                                  layout.visibleOrigin.y + layout.visibleSize.height / 2 - 55);
  language.factLabel->setVisible(false);
  addChild(language.factLabel, kFactZOrder);
}

void MainScene::calllang() {
  if (language.switching) return;  // a second press within 0.3 s
  soundgate::playEffect("pop.mp3");
  if (language.languageButton) {
    language.languageButton->runAction(qe::JumpBy::create(0.1f, qe::Vec2(0, 0), 10, 1));
  }
  clearlogo(true);

  // The index moves on before anything below reads it: the resources, the button pictures and the
  // delayed createlogo() must all see the new language.
  language.index = texts::nextLanguage(language.index);
  const texts::LanguageResources& res = texts::resources(language.index);
  if (language.languageButton) language.languageButton->setTexture(res.languageButton);
  // Stores the language's own setlang number, not the index, as a plain integer; chooselang()
  // reads it back the same way and lets texts::languageAtStart() turn it into an index.
  if (store() != nullptr) store()->setInt(settings::keys::kSetLang, res.setlang);

  runAction(qe::Sequence::create(qe::DelayTime::create(kLogoRebuildDelay),
                                 qe::CallFunc::create([this] {
                                   createlogo();
                                   runlogo();
                                 })));

  // The order here is the slot order of language.menuButtons: slot 0 takes the easy picture, slot
  // 6 the hint picture. A slot with no button yet is skipped.
  const std::array<std::string_view, 7> images{res.easy,    res.normal, res.hard, res.ultra,
                                               res.classic, res.time,   res.hint};
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (language.menuButtons[i]) language.menuButtons[i]->setTexture(images[i]);
  }

  if (language.creditsLabel) {
    // The credits' font and size change with the language, so the label is rebuilt in the same
    // place. Its parent must be read before removeFromParent(), which detaches it.
    qe::Node* parent = language.creditsLabel->getParent();
    const qe::Vec2 place = language.creditsLabel->getPosition();
    const int z = language.creditsLabel->getLocalZOrder();
    language.creditsLabel->removeFromParent();
    language.creditsLabel =
        qe::Label::createWithTTF(res.credits, res.creditsFont, static_cast<float>(res.creditsSize));
    language.creditsLabel->setTextColor(kTextColor);
    language.creditsLabel->setPosition(place);
    if (parent != nullptr) parent->addChild(language.creditsLabel, z);
  }

  // The flag refuses presses even when there is no languageItem to disable. An action on the scene
  // clears it, so stopping the scene's actions within the 0.3 s would leave the switch locked.
  language.switching = true;
  if (language.languageItem) language.languageItem->setEnabled(false);
  runAction(qe::Sequence::create(qe::DelayTime::create(kLanguageButtonLock),
                                 qe::CallFunc::create([this] {
                                   language.switching = false;
                                   if (language.languageItem) language.languageItem->setEnabled(true);
                                 })));
}

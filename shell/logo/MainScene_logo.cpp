// The title logo: one sprite per piece of the language's logo, all drawn at one point (each
// image carries its own offset), fading in and then changing colour and transparency at random
// until the logo is removed. It exists only while the player is outside a level.

#include <cstdint>

#include "app/MainScene.h"
#include "board/Random.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "levels/ScreenValue.h"
#include "shell/Look.h"
#include "shell/text/Language.h"

namespace {

constexpr qe::Color3B kBaseColor = look::kText;  // the colour of the game's texts
constexpr int kLogoZ = 3;
constexpr float kLogoTop = 200;  // below the top of the screen, plus the layout margin
constexpr float kAppearDelay = 0.7f;
constexpr float kAppear = 1.0f;
constexpr float kBackToBase = 0.2f;
constexpr float kSettle = 0.3f;
constexpr float kFadeAway = 0.3f;

std::uint8_t randomByte() { return static_cast<std::uint8_t>(randomUint32() & 0xffu); }

// Empties every slot, not only the current language's count: after a switch from a language
// with more pieces the higher slots would otherwise keep pieces already taken off the screen.
void removePieces(LogoState& logo, bool immediate) {
  for (qe::Ptr<qe::Sprite>& piece : logo.pieces) {
    if (!piece) continue;
    if (immediate) {
      piece->removeFromParent();
    } else {
      piece->stopAllActions();
      piece->runAction(qe::Sequence::create(qe::FadeOut::create(kFadeAway), qe::RemoveSelf::create()));
    }
    piece.reset();
  }
}

}  // namespace

void MainScene::createlogo() {
  ++calls.createlogo;
  // The language button can be pressed in a level too: the rebuild it schedules must not put
  // a logo over the board.
  if (flow.screen == screenvalue::kInLevel) return;
  removePieces(logo, true);  // exactly one logo, whoever asked for it last

  const int count = texts::resources(language.index).logoPieces;
  const qe::Vec2 place(layout.visibleOrigin.x + layout.visibleSize.width / 2,
                       layout.visibleOrigin.y + layout.visibleSize.height - kLogoTop -
                           static_cast<float>(layout.margin));
  for (int k = 1; k <= count && k <= static_cast<int>(LogoState::kMaxPieces); ++k) {
    qe::Ptr<qe::Sprite> piece = qe::Sprite::create(texts::logoPieceImage(language.index, k));
    piece->setColor(kBaseColor);
    piece->setPosition(place);
    addChild(piece, kLogoZ);
    logo.pieces[static_cast<std::size_t>(k - 1)] = piece;
  }
}

void MainScene::runlogo() {
  ++calls.runlogo;
  for (const qe::Ptr<qe::Sprite>& piece : logo.pieces) {
    if (!piece) continue;
    qe::Sprite* p = piece.get();
    p->setOpacity(0);
    p->runAction(qe::Sequence::create(qe::DelayTime::create(kAppearDelay),
                                      qe::FadeIn::create(kAppear),
                                      qe::CallFunc::create([this, p] { logomove(p); })));
  }
}

void MainScene::logomove(qe::Node* piece) {
  // The actions run on the piece itself, so they end with it: a removed piece re-arms nothing.
  const float d = static_cast<float>(randomUint32() % 31u + 10u) / 10.0f;  // 1.0 to 4.0 s
  qe::Color3B target = kBaseColor;
  const std::uint32_t pick = randomUint32() % 8u;
  if (pick >= 1 && pick <= 3) target = qe::Color3B{randomByte(), randomByte(), randomByte()};
  const std::uint8_t opacity = randomByte();
  const auto settled = static_cast<std::uint8_t>(randomByte() | 0x80u);
  piece->runAction(qe::Sequence::create(
      qe::Spawn::create(qe::TintTo::create(d, target), qe::FadeTo::create(d, opacity)),
      qe::Spawn::create(qe::TintTo::create(kBackToBase, kBaseColor),
                        qe::FadeTo::create(kSettle, settled)),
      qe::CallFunc::create([this, piece] { logomove(piece); })));
}

void MainScene::clearlogo(int immediate) {
  ++calls.clearlogo;
  removePieces(logo, immediate != 0);
}

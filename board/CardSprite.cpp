/*
 * Draws one board cell, a card or a background, and keeps the rules-core card it shows in card_.
 * enemyInit builds the node tree once; afterwards the setters change card_ and the matching
 * picture together. Compound updates such as setall, back and takeCard run those setters in a
 * fixed order, since number, Block, colour and run all paint the same layer and a later one covers
 * an earlier one. Ticks and gear turns are worked out on a copy of card_ and then shown. Wobbles
 * and turns move the sprites inside this node, not the node itself.
 */
#include "board/CardSprite.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/Tags.h"
#include "board/CardLook.h"
#include "board/Random.h"
#include "board/startup/Wobble.h"
#include "engine/Director.h"
#include "engine/FileLocator.h"
#include "engine/Label.h"
#include "engine/actions/Actions.h"
#include "engine/store/SettingsStore.h"
#include "shell/Look.h"
#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/OffsetCoding.h"
#include "shell/settings/SavedKeys.h"

namespace {

constexpr qe::Color3B kTextColor = look::kText;

// What every card reads alike from the settings: the grid side ("XY") and the card face in use
// (enciphered "ZSCARDUSED", decoded). A board builds some fifty cards in a row, so the two are
// read once for each state of the settings.
struct CardSettings {
  int gridSide = 0;
  int cardFace = 0;
};

CardSettings readCardSettings() {
  qe::Director* director = qe::Director::getInstance();
  qe::SettingsStore* store = director ? director->getSettingsStore() : nullptr;
  const auto read = [store] {
    return CardSettings{
        store ? store->getInt(settings::keys::kXY) : 0,
        settings::kDecorationCode.decode(
            settings::getEncipheredInt(store, settings::keys::kZsCardUsed))};
  };
  // Without a store there is no version to compare, so the cache is bypassed and the grid side
  // comes back as 0.
  if (!store) return read();
  static std::uint64_t readAt = 0;  // the version of the store they were read at
  static CardSettings last;
  // The statics outlive the call, so while the version stands still a card costs one comparison
  // instead of two lookups and a decode.
  if (store->version() != readAt) {
    last = read();
    readAt = store->version();
  }
  return last;
}

bool imageExists(const std::string& name) {
  qe::Director* director = qe::Director::getInstance();
  return director && director->getFileLocator().locate(name).has_value();
}

void applyScale(qe::Label& label, cardlook::LabelScale s) {
  label.setScale(s.uniform);
  label.setScaleX(s.horizontal);
}

}  // namespace

qe::Ptr<CardSprite> CardSprite::createCardSprite(int number, bool fenshu, int fenmu, int fenzi,
                                                 bool block, bool lock, int color, int /*wide*/,
                                                 int /*high*/, float x, float y) {
  qe::Ptr<CardSprite> card = makeNode<CardSprite>();
  // The values go into card_ only: the node starts with the empty face and blank labels, and shows
  // a number, Block or colour once a setter or takeCard draws it.
  if (card) card->enemyInit(number, fenshu, fenmu, fenzi, block, lock, color, x, y);
  return card;
}

CardSprite::~CardSprite() = default;

bool CardSprite::init() { return qe::Sprite::init(); }

// The sizes here shrink with the grid side so that the board keeps about the same width: 173 for
// side 3, 865 / 7 = 123.6 for side 5. A side below 1 counts as 3, which also keeps the divisor
// positive.
float CardSprite::cardSize(int xy) { return 173.0f * 5.0f / static_cast<float>((xy < 1 ? 3 : xy) + 2); }
float CardSprite::backgroundSize(int xy) {
  return 196.0f * 5.0f / static_cast<float>((xy < 1 ? 3 : xy) + 2);
}
float CardSprite::fontSize(int xy) { return 80.0f * 5.0f / static_cast<float>((xy < 1 ? 3 : xy) + 2); }

std::string CardSprite::decorationImage(int item) {
  if (item == 0) return "zscard00.png";
  // "02" and the item in at least two digits ("0207.png"); every card of every board asks.
  std::string number = std::to_string(item);
  if (number.size() < 2) number.insert(0, 1, '0');
  return "02" + number + ".png";
}

void CardSprite::enemyInit(int number, bool fenshu, int fenmu, int fenzi, bool block, bool lock,
                           int color, float x, float y) {
  card_ = rules::Card{};
  card_.setNumber(number);
  // The order flips here: enemyInit takes the denominator (fenmu) first, setFenshu the numerator
  // (fenzi).
  if (fenshu) card_.setFenshu(fenzi, fenmu);
  card_.setBlock(block);
  card_.setLock(lock);
  card_.setColor(color);

  const CardSettings shared = readCardSettings();
  xy_ = shared.gridSide;
  if (xy_ < 1) xy_ = 3;  // "XY" not yet written: size the card for the shipped 3 x 3 grid
  const float s = cardSize(xy_);
  const float f = fontSize(xy_);

  cardLayer_ = qe::Sprite::create(cardlook::kEmpty);
  cardLayer_->setContentSize({s, s});
  cardLayer_->setPosition(x, y);
  addChild(cardLayer_);

  auto makeLabel = [&]() {
    qe::Ptr<qe::Label> label = qe::Label::createWithTTF("", cardlook::kFont, f);
    label->setColor(kTextColor);
    label->setPosition(s / 2, s / 2);
    // Labels and the fraction bar sit at z 15, above the countdown and lock images at 10 and the
    // decoration at 1, so the number stays readable.
    cardLayer_->addChild(label, 15);
    return label;
  };
  numberLabel_ = makeLabel();
  fenziLabel_ = makeLabel();
  fenmuLabel_ = makeLabel();

  // The factor is 1 for side 3 and 5 / 7 for side 5, the same ratio as in cardSize, so the bar
  // keeps its proportion to the card.
  const float k = 5.0f / static_cast<float>(xy_ + 2);
  fractionBar_ = qe::Sprite::create(cardlook::kFractionBar);
  fractionBar_->setContentSize({130 * k, 6 * k});
  fractionBar_->setScale(0.7f, 0.6f);
  fractionBar_->setPosition(s / 2, s / 2);
  fractionBar_->setVisible(false);
  cardLayer_->addChild(fractionBar_, 15);

  auto makeOverlay = [&](const char* file, int z) {
    qe::Ptr<qe::Sprite> sprite = qe::Sprite::create(file);
    sprite->setContentSize({s, s});
    sprite->setPosition(s / 2, s / 2);
    sprite->setVisible(false);
    cardLayer_->addChild(sprite, z);
    return sprite;
  };
  // On a background cell this same sprite serves as the gear, see setBGfx with two arguments.
  countdownImage_ = makeOverlay("countdown1.png", 10);
  lockImage_ = makeOverlay(cardlook::kLock, 10);

  // A card face whose image is missing (an unknown item, or the setting not written yet)
  // shows the plain card face: the decoration then never appears.
  const int item = shared.cardFace;
  const std::string image = decorationImage(item);
  hasDecoration_ = imageExists(image);
  // The sprite is created even when its image is missing, so the setters can call setVisible on it
  // without a null check.
  decoration_ = qe::Sprite::create();
  if (hasDecoration_) decoration_->setTexture(image);
  decoration_->setContentSize({s, s});
  decoration_->setPosition(s / 2, s / 2);
  decoration_->setVisible(false);
  cardLayer_->addChild(decoration_, 1);
}

// --- Look helpers ---

void CardSprite::setCardTexture(const char* file) {
  cardLayer_->setTexture(file);
  const float s = cardSize(xy_);
  // Sizing after the texture change brings the layer to the card size whichever image it now has,
  // also after setBackgroundTexture made it larger.
  cardLayer_->setContentSize({s, s});
}

void CardSprite::setBackgroundTexture(const char* file) {
  cardLayer_->setTexture(file);
  const float b = backgroundSize(xy_);
  cardLayer_->setContentSize({b, b});
}

void CardSprite::redrawWhite() {
  // While a countdown runs, Block and Lock are passed over and the card shows its white or empty
  // face under the countdown image.
  const bool counting = card_.getCount() != 0;
  if (card_.getBlock() && !counting) {
    setCardTexture(cardlook::kBlock);
  } else if (card_.getLock() && !counting) {
    lockImage_->setVisible(true);
  } else if (card_.rawNumber() != 0 || card_.getFenshu()) {
    setCardTexture(cardlook::kWhiteNumber);
  } else {
    setCardTexture(cardlook::kEmpty);
  }
}

// --- Card attributes ---

void CardSprite::setNumber(int n) {
  card_.setNumber(n);
  const qe::Size size = cardLayer_->getContentSize();
  // Zero means an empty cell: no text, the empty texture and no decoration. In both cases the
  // fraction parts are cleared below, so a card never shows a number and a fraction together.
  if (n != 0) {
    applyScale(*numberLabel_, cardlook::numberScale(n));
    numberLabel_->setColor(kTextColor);
    numberLabel_->setPosition(size.width / 2, 3 * size.height / 7);
    setCardTexture(cardlook::kWhiteNumber);
    numberLabel_->setString(std::to_string(n));
    decoration_->setVisible(hasDecoration_);
  } else {
    numberLabel_->setString("");
    setCardTexture(cardlook::kEmpty);
    decoration_->setVisible(false);
  }
  fenziLabel_->setString("");
  fenmuLabel_->setString("");
  fractionBar_->setVisible(false);
}

void CardSprite::setFenshu(int numerator, int denominator) {
  card_.setFenshu(numerator, denominator);
  numberLabel_->setString("");
  setCardTexture(cardlook::kWhiteNumber);
  const qe::Size size = cardLayer_->getContentSize();
  fenziLabel_->setPosition(size.width / 2, 9.5f * size.height / 14);
  fenmuLabel_->setPosition(size.width / 2, 3 * size.height / 14);
  for (qe::Label* label : {fenziLabel_.get(), fenmuLabel_.get()}) label->setColor(kTextColor);
  // The parts are read back from card_ rather than taken from the arguments, so the labels show
  // what the rules core holds.
  applyScale(*fenziLabel_, cardlook::fractionScale(card_.getFenzi()));
  applyScale(*fenmuLabel_, cardlook::fractionScale(card_.getFenmu()));
  fenziLabel_->setString(std::to_string(card_.getFenzi()));
  fenmuLabel_->setString(std::to_string(card_.getFenmu()));
  fractionBar_->setVisible(true);
  decoration_->setVisible(hasDecoration_);
}

void CardSprite::setBlock(bool flag) {
  card_.setBlock(flag);
  // Clearing the flag repaints nothing; the Block look stays until another setter, such as
  // setNumber or setColor(0), draws the face.
  if (flag) setCardTexture(cardlook::kBlock);
}

void CardSprite::setLock(bool flag) {
  card_.setLock(flag);
  lockImage_->setVisible(flag);
}

void CardSprite::setColor(int c) {
  card_.setColor(c);
  if (const char* texture = cardlook::colorTexture(c)) {
    setCardTexture(texture);
  } else if (c == 0) {
    redrawWhite();
  }
}

void CardSprite::setRun(int r) {
  card_.setRun(r);
  if (const char* texture = cardlook::runTexture(r)) {
    setCardTexture(texture);
  } else if (r == 0) {
    redrawWhite();
    // redrawWhite has just painted over any colour, so a card of colour 2 that loses its function
    // needs its "cardb6.png" put back.
    if (const char* colour = cardlook::colorTexture(card_.getColor())) setCardTexture(colour);
  }
}

void CardSprite::setCount(int c) {
  card_.setCount(c);
  if (c >= 1) {
    countdownImage_->setVisible(true);
    // A count above 3 has no image, so the overlay is shown with the texture it already has.
    if (const char* texture = cardlook::countdownTexture(c)) countdownImage_->setTexture(texture);
  } else if (c == 0) {
    countdownImage_->setVisible(false);
  }
}

void CardSprite::setall(int number, int block, int lock, int color, int run) {
  setNumber(number);
  setBlock(block == 1);
  setLock(lock == 1);
  setColor(color);
  setRun(run);
}

void CardSprite::setall(int number, int block, int lock, int color, int run, int count) {
  setall(number, block, lock, color, run);
  setCount(count);
}

void CardSprite::countdown() {
  rules::Card ticked = card_;
  ticked.countdown();
  showTick(ticked);
}

void CardSprite::showTick(const rules::Card& ticked) {
  // The old count must be read before card_ is replaced: it tells whether a countdown was running
  // at all. If none was, the picture is left alone.
  const int before = card_.getCount();
  card_ = ticked;
  if (before <= 0) return;
  const int after = card_.getCount();
  if (after == 0) {
    countdownImage_->setVisible(false);
  } else if (before <= 3) {
    if (const char* texture = cardlook::countdownTexture(after)) countdownImage_->setTexture(texture);
  }
}

void CardSprite::setCcard() { setCardTexture(cardlook::kSelector); }

// The decoration comes back with the next setFenshu or nonzero setNumber.
void CardSprite::hidezs() { decoration_->setVisible(false); }

// --- Background cells ---

void CardSprite::setBGColor(int c) {
  card_.setBGColor(c);
  if (const char* texture = cardlook::areaTexture(c)) setBackgroundTexture(texture);
}

void CardSprite::setBGfx(int d) {
  card_.setBGfx(d);
  if (const char* texture = cardlook::channelTexture(d)) setBackgroundTexture(texture);
}

void CardSprite::setBGfx(int d, int gear) {
  setBGfx(d);
  card_.setBGfx(d, gear);
  if (gear == 1) {
    const float b = backgroundSize(xy_);
    countdownImage_->setTexture(cardlook::kGear);
    countdownImage_->setContentSize({b, b});
    // The size is read after setBGfx has resized the layer, so the gear lands in the middle of the
    // larger cell: 98 for side 3, not the 86.5 set in enemyInit.
    const qe::Size size = cardLayer_->getContentSize();
    countdownImage_->setPosition(size.width / 2, size.height / 2);
    countdownImage_->setVisible(true);
  } else if (gear == 0) {
    countdownImage_->setVisible(false);
  }
}

void CardSprite::showTurn(const rules::Card& turned, int quarterTurns) {
  // card_ takes the turned state at once, while the picture follows over the next 0.35 s; rules
  // code must not wait for the animation.
  card_ = turned;
  turnBy(quarterTurns);
}

void CardSprite::turnBy(int quarterTurns) {
  // Turning to an angle kept by count (not by a relative turn) lets an undo that comes while
  // the previous turn is still running end at the right angle.
  gearTurns_ += quarterTurns;
  // Stopping by tag ends only an unfinished turn and leaves a wobble running. Without it two turns
  // would pull the same sprite to different angles.
  cardLayer_->stopAllActionsByTag(tags::kCardTurn);
  countdownImage_->stopAllActionsByTag(tags::kCardTurn);
  auto turn = [](float degrees) {
    qe::Ptr<qe::Action> a = qe::Sequence::create(qe::DelayTime::create(0.15f),
                                                 qe::RotateTo::create(0.2f, degrees));
    a->setTag(tags::kCardTurn);
    return a;
  };
  cardLayer_->runAction(turn(90.0f * static_cast<float>(gearTurns_)));
  // The gear is a child of the layer and turns with it, so -180 of its own against the layer's +90
  // makes it appear to turn 90 degrees the other way.
  countdownImage_->runAction(turn(-180.0f * static_cast<float>(gearTurns_)));
}

void CardSprite::turngear() {
  rules::Card turned = card_;
  turned.turngear();
  showTurn(turned, 1);
}

void CardSprite::returngear() {
  rules::Card turned = card_;
  turned.returngear();
  showTurn(turned, -1);
}

// --- Undo ---

void CardSprite::back(const rules::CardSnapshot& s) {
  // setNumber must run before setFenshu because it blanks the fraction labels and hides the bar.
  // For a fraction the snapshot's number is ignored and 0 is passed.
  setNumber(s.fenshu == 1 ? 0 : s.number);
  if (s.fenshu == 1) setFenshu(s.fenzi, s.fenmu);
  if (s.block == 1) setBlock(true);
  if (s.lock == 1) setLock(true);
  setColor(s.color);
  setRun(s.run);
  setCount(s.count);
}

// --- Moves ---

void CardSprite::takeCard(const rules::Card& c) {
  // A counting card's Block and Lock come from its countdown (as a level lays it out), so it
  // keeps its face under the countdown image instead of the Block Card look.
  const bool counting = c.getCount() > 0;
  setNumber(c.rawNumber());
  if (c.getFenshu()) setFenshu(c.getFenzi(), c.getFenmu());
  setBlock(c.getBlock() && !counting);
  setLock(c.getLock() && !counting);
  setColor(c.getColor());
  setRun(c.getRun());
  setCount(c.getCount());
  // The setters above may have stored Block and Lock as false for a counting card. Copying c last
  // restores the true flags: a Block with count 3 looks white but is still a Block in card_.
  card_ = c;
}

void CardSprite::takeBackground(const rules::Card& bg) {
  // Zero values are skipped because Color Area and channel share one texture: setBGfx(0) would
  // paint the empty background over an area just drawn. A wholly empty bg therefore leaves the
  // picture as it was.
  if (bg.getBGColor() != 0) setBGColor(bg.getBGColor());
  if (bg.rawBGgear() != 0) {
    setBGfx(bg.getBGfx(), bg.rawBGgear());
  } else if (bg.getBGfx() != 0) {
    setBGfx(bg.getBGfx());
  }
  card_ = bg;
}

// Only number or fraction and colour are taken over; Block, Lock, run and count in card_ are not
// set from c.
void CardSprite::showFace(const rules::Card& c) {
  if (c.getFenshu()) {
    setFenshu(c.getFenzi(), c.getFenmu());
  } else {
    setNumber(c.rawNumber());
  }
  setColor(c.getColor());
}

// --- Wobble ---

void CardSprite::shake() {
  // A cycle may still be playing out after stopshake. Setting the flag again lets that one carry
  // on with its variant, and a second cycle on top of it is avoided.
  const bool running = cardLayer_->getActionByTag(tags::kCardWobble) != nullptr;
  shaking_ = true;
  if (!running) startshake(static_cast<int>(randomUint32() % wobble::kVariants));
}

void CardSprite::startshake(int k) {
  if (!shaking_ || k < 0 || k >= wobble::kVariants) return;
  std::vector<qe::Ptr<qe::Action>> steps = wobble::cycleSteps(k);
  // The last step calls startshake again with the same k, so the wobble repeats until the check of
  // shaking_ at the top ends it.
  steps.push_back(qe::CallFunc::create([this, k] { startshake(k); }));
  qe::Ptr<qe::Action> cycle = qe::Sequence::create(std::move(steps));
  cycle->setTag(tags::kCardWobble);
  cardLayer_->runAction(cycle);
}

// Only the flag is cleared: the current cycle plays to its end instead of freezing the card
// part-way through.
void CardSprite::stopshake() { shaking_ = false; }

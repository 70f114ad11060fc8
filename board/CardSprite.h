#pragma once
// One cell of a board layer: the cell's attributes (a rules::Card, so the game and the solver
// agree on every side effect of a setter) and the nodes that show them. The container itself
// draws nothing; everything visible hangs under one inner sprite, the card sprite
// (getCardLayer()), which sits on the cell centre. Each setter changes the attribute and the
// look at once, and the look depends on the order of the setter calls: a later setter may
// replace the texture an earlier one chose.

#include <string>

#include "board/rules/Card.h"
#include "engine/Sprite.h"

namespace qe {
class Label;
}

class CardSprite : public qe::Sprite {
 public:
  // Attributes in this order: number, fenshu, fenmu, fenzi, block, lock, color; then two size
  // integers the card ignores (its size comes from "XY") and the card sprite's position.
  static qe::Ptr<CardSprite> createCardSprite(int number, bool fenshu, int fenmu, int fenzi,
                                              bool block, bool lock, int color, int wide,
                                              int high, float x, float y);
  ~CardSprite() override;
  bool init() override;

  // Stores the attributes (run, count and the background ones start at 0) and builds the
  // card sprite with its child nodes.
  void enemyInit(int number, bool fenshu, int fenmu, int fenzi, bool block, bool lock,
                 int color, float x, float y);

  // --- Card attributes ---
  void setNumber(int n);
  void setFenshu(int numerator, int denominator);
  void setBlock(bool flag);
  void setLock(bool flag);
  void setColor(int c);  // card colour; qe::Node::setColor (the tint) stays reachable below
  using qe::Sprite::setColor;
  void setRun(int r);
  void setCount(int c);
  void setall(int number, int block, int lock, int color, int run);
  void setall(int number, int block, int lock, int color, int run, int count);

  // --- Background cells: Color Area and channel ---
  void setBGColor(int c);
  void setBGfx(int d);
  void setBGfx(int d, int gear);
  void turngear();    // a quarter turn of a Rotation Channel (image +90 degrees, gear -180)
  void returngear();  // the same turn taken back by undo

  void countdown();  // one countdown tick
  void setCcard();   // the Selector Card look; no attribute changes
  void hidezs();     // hides the decoration (the winning card of a classic win)

  // --- Undo ---
  // Restores one snapshot slot (the board's history keeps the slots, rules::History) in the
  // order setNumber (0 for a fraction), setFenshu, setBlock(true), setLock(true), setColor,
  // setRun, setCount; it never clears Block or Lock.
  void back(const rules::CardSnapshot& slot);

  // --- Wobble ---
  void shake();            // starts a random variant
  void startshake(int k);  // one cycle of variant k (0..3), then again while shaking
  void stopshake();        // the running cycle is the last
  bool isShaking() const { return shaking_; }

  // --- Getters ---
  int getNumber() const { return card_.getNumber(); }
  bool getFenshu() const { return card_.getFenshu(); }
  int getFenzi() const { return card_.getFenzi(); }
  int getFenmu() const { return card_.getFenmu(); }
  bool getBlock() const { return card_.getBlock(); }
  bool getLock() const { return card_.getLock(); }
  int getColor() const { return card_.getColor(); }
  int getRun() const { return card_.getRun(); }
  int getCount() const { return card_.getCount(); }
  int getBGColor() const { return card_.getBGColor(); }
  int getBGfx() const { return card_.getBGfx(); }
  bool getBGgear() const { return card_.getBGgear(); }
  bool isfilled() const { return card_.isfilled(); }
  qe::Sprite* getCardLayer() const { return cardLayer_.get(); }
  qe::Label* getLabel() const { return numberLabel_.get(); }

  // --- Showing the rules core ---
  // A grid card or background cell shows the board's cell (BoardState::core); these take the
  // cell as the core left it and end with exactly its attributes.
  const rules::Card& card() const { return card_; }
  // A cell as a move, a lay-out or a start-up action left it: the setters in the order the
  // move uses them.
  void takeCard(const rules::Card& card);
  // A background cell as laid out: its Color Area, then its channel (with the gear).
  void takeBackground(const rules::Card& background);
  // The same cell one countdown tick later (what countdown() shows).
  void showTick(const rules::Card& ticked);
  // The same background cell turned by quarter turns (+1 turngear, -1 returngear).
  void showTurn(const rules::Card& turned, int quarterTurns);
  // Shows a card's face (value or fraction, colour) on an empty white copy.
  void showFace(const rules::Card& card);

  // The nodes that show the attributes, for the board's animations and for tests.
  qe::Label* getNumeratorLabel() const { return fenziLabel_.get(); }
  qe::Label* getDenominatorLabel() const { return fenmuLabel_.get(); }
  qe::Sprite* getFractionBar() const { return fractionBar_.get(); }
  qe::Sprite* getCountdownImage() const { return countdownImage_.get(); }
  qe::Sprite* getLockImage() const { return lockImage_.get(); }
  qe::Sprite* getDecoration() const { return decoration_.get(); }

  // --- Enciphered settings ---
  void setIntegerForKey(const char* key, int value);
  int getIntegerForKey(const char* key);

  // Sizes in design units for a grid of `xy` cards per side ("XY"; below 1 counts as 3).
  static float cardSize(int xy);        // S = 173 * 5 / (XY + 2)
  static float backgroundSize(int xy);  // B = 196 * 5 / (XY + 2)
  static float fontSize(int xy);        // F = 80 * 5 / (XY + 2)
  // The decoration image of card face `item` ("ZSCARDUSED" decoded).
  static std::string decorationImage(int item);

 protected:
  CardSprite() = default;
  friend class qe::Node;

 private:
  void setCardTexture(const char* file);        // card size S
  void setBackgroundTexture(const char* file);  // tile size B
  void redrawWhite();  // the white look of setColor(0)
  void turnBy(int quarterTurns);

  rules::Card card_;
  int xy_ = 3;
  bool shaking_ = false;
  int gearTurns_ = 0;  // quarter turns of a Rotation Channel, so overlapping turns end right

  qe::Ptr<qe::Sprite> cardLayer_;
  qe::Ptr<qe::Label> numberLabel_;
  qe::Ptr<qe::Label> fenziLabel_;
  qe::Ptr<qe::Label> fenmuLabel_;
  qe::Ptr<qe::Sprite> fractionBar_;
  qe::Ptr<qe::Sprite> countdownImage_;
  qe::Ptr<qe::Sprite> lockImage_;
  qe::Ptr<qe::Sprite> decoration_;
  bool hasDecoration_ = false;  // false when the chosen image does not exist
};

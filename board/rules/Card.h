#pragma once
// One cell's attributes, with the side effects each setter has on the other attributes.
// The scene's CardSprite holds a Card, calls the same setter and then redraws; every rule about
// attributes lives here so the game, the solver and the tools agree on them.

#include <cstdint>

namespace rules {

// getNumber() of a fraction: a fraction counts as a Number Card but never equals a goal.
inline constexpr int32_t kFractionMarker = 5201314;

// The nine integers one undo slot keeps of a card, in this order. While `count` is above 0,
// `block` and `lock` are stored as 0: the countdown implies them.
struct CardSnapshot {
  int32_t number = 0;
  int32_t fenshu = 0;  // 0 or 1
  int32_t fenzi = 0;
  int32_t fenmu = 0;
  int32_t block = 0;  // 0 or 1
  int32_t lock = 0;   // 0 or 1
  int32_t color = 0;
  int32_t run = 0;
  int32_t count = 0;
  friend bool operator==(const CardSnapshot&, const CardSnapshot&) = default;
};

// Function Card kinds (`run`).
enum RunKind : int32_t {
  kRunNone = 0,
  kRunDelete = 1,
  kRunSquare = 2,
  kRunCube = 3,
  kRunPlusOne = 4,
  kRunMinusOne = 5,
  kRunTint1 = 6,
  kRunTint2 = 7,
  kRunTint3 = 8,
};

// Channel directions (`BGfx`).
enum ChannelKind : int32_t { kChannelNone = 0, kChannelVertical = 1, kChannelHorizontal = 2 };

// An integer value (0 = no value) or a fraction fenzi/fenmu.
struct Value {
  bool fraction = false;
  int32_t number = 0;
  int32_t fenzi = 0;
  int32_t fenmu = 0;
  static constexpr Value integer(int32_t n) { return Value{false, n, 0, 0}; }
  static constexpr Value ratio(int32_t numerator, int32_t denominator) {
    return Value{true, 0, numerator, denominator};
  }
  friend bool operator==(const Value&, const Value&) = default;
};

// A fraction as setFenshu stores it: a negative denominator's sign moves to a non-zero
// numerator. When either is INT32_MIN, whose negation wraps to itself, nothing moves: the
// move would change the value, and applying setFenshu twice would flip it back.
Value storedFraction(int32_t numerator, int32_t denominator);

class Card {
 public:
  // Card attributes. Setters accept any integer; values outside the listed ranges are stored.
  void setNumber(int32_t n);           // n == 0 also makes the card white; clears the fraction
  void setFenshu(int32_t numerator, int32_t denominator);  // see storedFraction()
  void setBlock(bool flag) { block_ = flag; }
  void setLock(bool flag) { lock_ = flag; }
  void setColor(int32_t c) { color_ = c; }
  void setRun(int32_t r) { run_ = r; }
  void setCount(int32_t c);            // c >= 1 also blocks and locks the card
  // setNumber, setBlock(block == 1), setLock(lock == 1), setColor, setRun (then setCount).
  void setall(int32_t number, int32_t block, int32_t lock, int32_t color, int32_t run);
  void setall(int32_t number, int32_t block, int32_t lock, int32_t color, int32_t run,
              int32_t count);
  void setValue(const Value& v);       // setFenshu for a fraction, otherwise setNumber
  void countdown();                    // one tick: at 0 the card is unblocked and unlocked

  // Background-cell attributes: Color Area and channel.
  void setBGColor(int32_t c) { bgColor_ = c; }
  void setBGfx(int32_t d) { bgFx_ = d; }
  void setBGfx(int32_t d, int32_t gear) { bgFx_ = d; bgGear_ = gear; }
  void turngear();    // a Rotation Channel switches vertical <-> horizontal
  void returngear();  // the same switch, taken back by undo

  // The fraction marker for a fraction, otherwise `number`. Not 0 = the cell holds a Number Card.
  int32_t getNumber() const { return fenshu_ ? kFractionMarker : number_; }
  bool hasValue() const { return getNumber() != 0; }
  Value value() const;
  // Anything on the card but a bare countdown: a value, fraction, Block, Lock or Function Card.
  bool isfilled() const { return number_ != 0 || fenshu_ || block_ || lock_ || run_ != 0; }

  int32_t rawNumber() const { return number_; }  // `number` as stored, also under a fraction
  bool getFenshu() const { return fenshu_; }
  int32_t getFenzi() const { return fenzi_; }
  int32_t getFenmu() const { return fenmu_; }
  bool getBlock() const { return block_; }
  bool getLock() const { return lock_; }
  int32_t getColor() const { return color_; }
  int32_t getRun() const { return run_; }
  int32_t getCount() const { return count_; }
  int32_t getBGColor() const { return bgColor_; }
  int32_t getBGfx() const { return bgFx_; }
  bool getBGgear() const { return bgGear_ != 0; }
  int32_t rawBGgear() const { return bgGear_; }

  // One undo slot: save() writes it, back() restores it in the order setNumber (0 for a
  // fraction), setFenshu, setBlock(true), setLock(true), setColor, setRun, setCount. back()
  // never clears `block` or `lock` (play only clears them, so an earlier step only sets them).
  CardSnapshot save() const;
  void back(const CardSnapshot& slot);

  friend bool operator==(const Card&, const Card&) = default;

 private:
  int32_t number_ = 0;
  int32_t fenzi_ = 0;
  int32_t fenmu_ = 0;
  int32_t color_ = 0;
  int32_t run_ = 0;
  int32_t count_ = 0;
  int32_t bgColor_ = 0;
  int32_t bgFx_ = 0;
  int32_t bgGear_ = 0;
  bool fenshu_ = false;
  bool block_ = false;
  bool lock_ = false;
};

}  // namespace rules

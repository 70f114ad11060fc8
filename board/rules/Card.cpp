/*
 * Applies changes to a card's value, flags, countdown and channel, along with the side effects
 * they have on each other. Fractions pass through storedFraction before they are kept. save and
 * back work as a pair, and back replays the setters, so their order shapes the restored card.
 */
#include "board/rules/Card.h"

#include <climits>

namespace rules {

void Card::setNumber(int32_t n) {
  number_ = n;
  if (n == 0) color_ = 0;  // an empty cell is white
  // fenzi_ and fenmu_ keep their old numbers, so cards showing the same integer can still differ
  // under ==.
  fenshu_ = false;
}

Value storedFraction(int32_t numerator, int32_t denominator) {
  // 3 over -2 becomes -3 over 2, while 0 over -5 stays as it is.
  if (denominator < 0 && denominator != INT32_MIN && numerator != 0 && numerator != INT32_MIN) {
    numerator = -numerator;
    denominator = -denominator;
  }
  return Value::ratio(numerator, denominator);
}

void Card::setFenshu(int32_t numerator, int32_t denominator) {
  const Value v = storedFraction(numerator, denominator);
  fenzi_ = v.fenzi;
  fenmu_ = v.fenmu;
  fenshu_ = true;
}

void Card::setCount(int32_t c) {
  count_ = c;
  if (c >= 1) {  // a counting card behaves as a Block Card until it reaches 0
    block_ = true;
    lock_ = true;
  }
}

void Card::setall(int32_t number, int32_t block, int32_t lock, int32_t color, int32_t run) {
  setNumber(number);
  setBlock(block == 1);
  setLock(lock == 1);
  // Must follow setNumber, which would reset the colour of an empty cell.
  setColor(color);
  setRun(run);
}

void Card::setall(int32_t number, int32_t block, int32_t lock, int32_t color, int32_t run,
                  int32_t count) {
  setall(number, block, lock, color, run);
  setCount(count);
}

void Card::setValue(const Value& v) {
  if (v.fraction) {
    setFenshu(v.fenzi, v.fenmu);
  } else {
    setNumber(v.number);
  }
}

Value Card::value() const {
  return fenshu_ ? Value::ratio(fenzi_, fenmu_) : Value::integer(number_);
}

void Card::countdown() {
  // Without this return, a plain Block Card with count 0 would be changed by a tick.
  if (count_ <= 0) return;
  --count_;
  if (count_ == 0) {
    block_ = false;
    lock_ = false;
  }
}

namespace {
// Switching twice gives the first direction again, so turngear and returngear can share this.
int32_t switchedChannel(int32_t fx) {
  if (fx == kChannelVertical) return kChannelHorizontal;
  if (fx == kChannelHorizontal) return kChannelVertical;
  return fx;
}
}  // namespace

void Card::turngear() { bgFx_ = switchedChannel(bgFx_); }
void Card::returngear() { bgFx_ = switchedChannel(bgFx_); }

CardSnapshot Card::save() const {
  const bool counting = count_ > 0;
  return CardSnapshot{number_,
                      fenshu_ ? 1 : 0,
                      fenzi_,
                      fenmu_,
                      (block_ && !counting) ? 1 : 0,
                      (lock_ && !counting) ? 1 : 0,
                      color_,
                      run_,
                      count_};
}

void Card::back(const CardSnapshot& slot) {
  setNumber(slot.fenshu == 1 ? 0 : slot.number);
  if (slot.fenshu == 1) setFenshu(slot.fenzi, slot.fenmu);
  if (slot.block == 1) setBlock(true);
  if (slot.lock == 1) setLock(true);
  setColor(slot.color);
  setRun(slot.run);
  // Blocks and locks a counting card again, as its slot holds 0 for both.
  setCount(slot.count);
}

}  // namespace rules

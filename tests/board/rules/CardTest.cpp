// The card model: what each setter does to the other attributes, and the derived values.
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "board/rules/Card.h"

namespace rules {
namespace {

// A number of 0 also resets the colour, so emptying a coloured cell leaves no tint behind. Colour
// 2 is asserted before the reset because the later check for 0 would also pass on a card that was
// never coloured.
TEST(Card, SetNumberZeroMakesAColorCardAnEmptyWhiteCell) {
  Card card;
  card.setall(5, 0, 0, 2, 0);
  ASSERT_EQ(card.getColor(), 2);
  card.setNumber(0);
  EXPECT_EQ(card.getColor(), 0);
  EXPECT_FALSE(card.hasValue());
  EXPECT_FALSE(card.isfilled());
}

// A non-zero number ends the fraction but leaves the colour alone, unlike setNumber(0), which
// drops both value and colour.
TEST(Card, SetNumberClearsTheFractionButKeepsColour) {
  Card card;
  card.setColor(3);
  card.setFenshu(1, 2);
  card.setNumber(-7);
  EXPECT_FALSE(card.getFenshu());
  EXPECT_EQ(card.getNumber(), -7);
  EXPECT_EQ(card.getColor(), 3);
}

// The pair passed to setFenshu, then the numerator and denominator expected back.
struct FenshuCase {
  int32_t a, b, fenzi, fenmu;
};
class FenshuSign : public ::testing::TestWithParam<FenshuCase> {};
// A negative denominator hands its sign to the numerator, so 3/-4 reads -3/4 and -3/-4 reads 3/4.
// A zero numerator has no sign to take and stays 0/-4. If either part is INT32_MIN the pair is
// stored as given, because its negation does not fit in 32 bits.
TEST_P(FenshuSign, TheSignMovesToTheNumerator) {
  const FenshuCase& c = GetParam();
  Card card;
  // The 9 goes in before the fraction so that rawNumber() can show setFenshu leaves the stored
  // number in place.
  card.setNumber(9);
  card.setFenshu(c.a, c.b);
  EXPECT_TRUE(card.getFenshu());
  EXPECT_EQ(card.getFenzi(), c.fenzi);
  EXPECT_EQ(card.getFenmu(), c.fenmu);
  EXPECT_EQ(card.getNumber(), kFractionMarker);  // whatever the value
  EXPECT_EQ(card.rawNumber(), 9);               // kept, but ignored while a fraction
}
INSTANTIATE_TEST_SUITE_P(Card, FenshuSign,
                         ::testing::Values(FenshuCase{3, -4, -3, 4}, FenshuCase{-3, -4, 3, 4},
                                           FenshuCase{0, -4, 0, -4}, FenshuCase{-3, 4, -3, 4},
                                           // INT32_MIN cannot be negated: nothing moves
                                           FenshuCase{INT32_MIN, -3, INT32_MIN, -3},
                                           FenshuCase{5, INT32_MIN, 5, INT32_MIN}));

// Storing a pair that has already been through setFenshu must change nothing: 3/-4 becomes -3/4,
// and -3/4 stays -3/4. The pairs whose sign cannot move, such as 0/-4, must not flip on the second
// pass either.
TEST(Card, SetFenshuTwiceKeepsTheValue) {
  for (const auto& [a, b] : {std::pair{3, -4}, {INT32_MIN, -3}, {5, INT32_MIN}, {0, -4}}) {
    Card once;
    once.setFenshu(a, b);
    Card twice = once;
    twice.setFenshu(once.getFenzi(), once.getFenmu());
    EXPECT_EQ(twice, once) << a << "/" << b;
  }
}

// The arguments of setall and the state expected after it. The expected block and lock are
// separate fields because a count sets both flags even when 0 was passed for them.
struct SetallCase {
  const char* name;
  int32_t number, block, lock, color, run, count;
  bool expectBlock, expectLock, filled;
};
class Setall : public ::testing::TestWithParam<SetallCase> {};
// The order shows in two rows. The empty colour card keeps colour 1 because the colour is applied
// after the number 0 that would clear it. The countdown card ends blocked and locked because its
// count 2 is applied after the zero flags. That empty card also shows that a colour alone does not
// fill a cell.
TEST_P(Setall, AppliesTheSettersInOrder) {
  const SetallCase& c = GetParam();
  Card card;
  card.setall(c.number, c.block, c.lock, c.color, c.run, c.count);
  EXPECT_EQ(card.getNumber(), c.number) << c.name;
  EXPECT_EQ(card.getColor(), c.color) << c.name;
  EXPECT_EQ(card.getRun(), c.run) << c.name;
  EXPECT_EQ(card.getCount(), c.count) << c.name;
  EXPECT_EQ(card.getBlock(), c.expectBlock) << c.name;
  EXPECT_EQ(card.getLock(), c.expectLock) << c.name;
  EXPECT_EQ(card.isfilled(), c.filled) << c.name;
}
INSTANTIATE_TEST_SUITE_P(
    Card, Setall,
    ::testing::Values(SetallCase{"colour card", 5, 0, 0, 2, 0, 0, false, false, true},
                      SetallCase{"block card", 0, 1, 0, 0, 0, 0, true, false, true},
                      SetallCase{"block flag 2 is not 1", 0, 2, 0, 0, 0, 0, false, false, false},
                      SetallCase{"locked card", 5, 0, 1, 0, 0, 0, false, true, true},
                      SetallCase{"tinter card", 0, 0, 0, 0, 6, 0, false, false, true},
                      SetallCase{"countdown card", 4, 0, 0, 0, 0, 2, true, true, true},
                      SetallCase{"empty colour card", 0, 0, 0, 1, 0, 0, false, false, false}));

// setCount turns on block and lock, and either could hide what the count itself does. Both are
// switched off again before isfilled() is asked.
TEST(Card, CountAloneDoesNotFillACellButBlocksAndLocksIt) {
  Card card;
  card.setCount(1);
  EXPECT_TRUE(card.getBlock());
  EXPECT_TRUE(card.getLock());
  card.setBlock(false);
  card.setLock(false);
  EXPECT_FALSE(card.isfilled());  // only `count` is set
}

// Setting the count to 0 by hand does not release the card. The release belongs to countdown(),
// when its tick brings the count down to 0.
TEST(Card, SetCountZeroLeavesBlockAndLock) {
  Card card;
  card.setCount(2);
  card.setCount(0);
  EXPECT_TRUE(card.getBlock());
  EXPECT_TRUE(card.getLock());
}

TEST(Card, CountdownTicksToAPlainCard) {
  Card card;
  card.setall(4, 0, 0, 0, 0, 3);
  for (int expected : {2, 1}) {
    card.countdown();
    EXPECT_EQ(card.getCount(), expected);
    EXPECT_TRUE(card.getBlock() && card.getLock());
  }
  // The third tick takes the count from 1 to 0 and releases block and lock in the same call,
  // leaving a plain 4.
  card.countdown();
  EXPECT_EQ(card.getCount(), 0);
  EXPECT_FALSE(card.getBlock());
  EXPECT_FALSE(card.getLock());
  EXPECT_EQ(card.getNumber(), 4);

  Card locked;  // a card that does not count is unaffected
  locked.setall(5, 0, 1, 0, 0);
  // The count here is already 0. If a tick released cards merely for having no count, a Locked
  // Card would open without a combination.
  locked.countdown();
  EXPECT_TRUE(locked.getLock());
}

// A channel with the gear flag swaps vertical and horizontal at each turn. With two states,
// turning back is the same swap, which is why returngear() takes vertical to horizontal here.
TEST(Card, RotationChannelSwitchesAndTurnsBack) {
  Card bg;
  bg.setBGfx(kChannelVertical, 1);
  EXPECT_TRUE(bg.getBGgear());
  bg.turngear();
  EXPECT_EQ(bg.getBGfx(), kChannelHorizontal);
  bg.turngear();
  EXPECT_EQ(bg.getBGfx(), kChannelVertical);
  bg.returngear();
  EXPECT_EQ(bg.getBGfx(), kChannelHorizontal);

  Card plain;
  plain.turngear();
  EXPECT_EQ(plain.getBGfx(), kChannelNone);
  plain.setBGfx(7, 2);  // out of range: stored as given
  // A value that is neither vertical nor horizontal has no counterpart, so the turn leaves 7 as it
  // is. The gear flag 2 still reads as true, whereas setall accepts only 1 as a block flag.
  plain.turngear();
  EXPECT_EQ(plain.getBGfx(), 7);
  EXPECT_TRUE(plain.getBGgear());
}

// A counting card is saved with lock 0 in the sixth place although getLock() is true, since
// restoring the count in the last place sets the flags again. The Locked Card has no count to do
// that, so its lock is saved as 1.
TEST(CardSnapshot, CountingCardStoresNoBlockOrLock) {
  Card card;
  card.setall(4, 0, 0, 1, 0, 2);
  EXPECT_EQ(card.save(), (CardSnapshot{4, 0, 0, 0, 0, 0, 1, 0, 2}));
  Card locked;
  locked.setall(5, 0, 1, 0, 0);
  EXPECT_EQ(locked.save(), (CardSnapshot{5, 0, 0, 0, 0, 1, 0, 0, 0}));
}

TEST(CardSnapshot, BackRestoresEveryKind) {
  // The comparison is between snapshots, so it covers exactly the attributes that undo stores.
  const auto roundTrip = [](const Card& original) {
    Card card;  // restoring into an empty card, as undo after the card was used up
    card.back(original.save());
    return card.save() == original.save();
  };
  Card fraction;
  fraction.setColor(2);
  fraction.setFenshu(-3, 7);
  Card countdown;
  countdown.setall(4, 0, 0, 0, 0, 2);
  Card deletion;
  deletion.setall(0, 0, 0, 0, kRunDelete);
  Card lockedColour;
  lockedColour.setall(6, 0, 1, 3, 0);
  Card block;
  block.setall(0, 1, 0, 0, 0);
  for (const Card* c : {&fraction, &countdown, &deletion, &lockedColour, &block}) {
    EXPECT_TRUE(roundTrip(*c));
  }
  Card restored;
  restored.back(countdown.save());
  EXPECT_TRUE(restored.getBlock() && restored.getLock());  // setCount re-blocks it
}

// A 0 for block or lock in a snapshot means "leave it", not "clear it". The number changes from 5
// to 3 while both flags survive, so code restoring over an occupied cell must clear them itself if
// they should go.
TEST(CardSnapshot, BackNeverClearsBlockOrLock) {
  Card card;
  card.setall(5, 1, 1, 0, 0);
  card.back(CardSnapshot{3, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(card.getNumber(), 3);
  EXPECT_TRUE(card.getBlock());
  EXPECT_TRUE(card.getLock());
}

}  // namespace
}  // namespace rules

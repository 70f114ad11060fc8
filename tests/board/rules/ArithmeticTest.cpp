// Card arithmetic: the combination table with its worked examples, and the wrap-around cases.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "board/rules/Arithmetic.h"

namespace rules {
namespace {

constexpr Value I(int32_t n) { return Value::integer(n); }
constexpr Value F(int32_t a, int32_t b) { return Value::ratio(a, b); }

// Prints the numerator and denominator just as stored, so comparing the texts also checks the form
// of a result: an unreduced 2/4 does not pass for 1/2, nor 2/1 for 2. A missing result prints as
// "none", which no value can produce.
std::string show(const std::optional<Value>& v) {
  if (!v) return "none";
  if (!v->fraction) return std::to_string(v->number);
  return std::to_string(v->fenzi) + "/" + std::to_string(v->fenmu);
}

// One row of the table: s is the moving card and d the card it lands on. For subtraction and
// division the order matters: s = 1/2 and d = 2 under kSubtract expect -3/2, not 3/2.
struct CombineCase {
  const char* name;
  Value s;
  Value d;
  // A plain integer, so that rows can also pass codes outside the four operators, such as 0 and 5.
  int32_t op;
  std::optional<Value> expected;
};

class CombineTable : public ::testing::TestWithParam<CombineCase> {};

TEST_P(CombineTable, MovingCardIsTheLeftOperand) {
  const CombineCase& c = GetParam();
  EXPECT_EQ(show(combine(c.s, c.d, c.op)), show(c.expected)) << c.name;
}

// Wrapped results are the low 32 bits of the true ones: 50000 x 50000 is 2500000000, and taking
// away 4294967296 leaves -1794967296. A denominator can vanish in the same way: 65536 x 65536 is
// exactly 4294967296, whose low 32 bits are 0, and such rows expect no result instead of a
// fraction over zero. Results that come out whole are expected as integers, so 1/2 - 1/2 is a
// plain 0.
const CombineCase kCombineCases[] = {
    // integers
    {"3+4", I(3), I(4), kAdd, I(7)},
    {"7-9 negative", I(7), I(9), kSubtract, I(-2)},
    {"3-3 empties", I(3), I(3), kSubtract, I(0)},
    {"-4x-5", I(-4), I(-5), kMultiply, I(20)},
    {"6/3", I(6), I(3), kDivide, I(2)},
    {"2/4", I(2), I(4), kDivide, F(1, 2)},
    {"-3/6", I(-3), I(6), kDivide, F(-1, 2)},
    {"3/-6", I(3), I(-6), kDivide, F(-1, 2)},
    {"5/2", I(5), I(2), kDivide, F(5, 2)},
    {"2/6 level 83", I(2), I(6), kDivide, F(1, 3)},
    {"8 / 1/3 level 83", I(8), F(1, 3), kDivide, I(24)},
    // fractions and integers
    {"1/2+2", F(1, 2), I(2), kAdd, F(5, 2)},
    {"2+1/2", I(2), F(1, 2), kAdd, F(5, 2)},
    {"2-1/2", I(2), F(1, 2), kSubtract, F(3, 2)},
    {"1/2-2", F(1, 2), I(2), kSubtract, F(-3, 2)},
    {"2/3x3", F(2, 3), I(3), kMultiply, I(2)},
    {"1/6x4", F(1, 6), I(4), kMultiply, F(2, 3)},
    {"4x1/6", I(4), F(1, 6), kMultiply, F(2, 3)},
    {"1/2 / 3", F(1, 2), I(3), kDivide, F(1, 6)},
    {"3 / 1/2", I(3), F(1, 2), kDivide, I(6)},
    {"3 / -1/2", I(3), F(-1, 2), kDivide, I(-6)},
    {"1 / 2/3", I(1), F(2, 3), kDivide, F(3, 2)},
    // two fractions
    {"1/2+1/3", F(1, 2), F(1, 3), kAdd, F(5, 6)},
    {"1/2+1/2", F(1, 2), F(1, 2), kAdd, I(1)},
    {"1/2-1/2 empties", F(1, 2), F(1, 2), kSubtract, I(0)},
    {"1/6-1/4", F(1, 6), F(1, 4), kSubtract, F(-1, 12)},
    {"2/3x3/2", F(2, 3), F(3, 2), kMultiply, I(1)},
    {"-2/3x3/4", F(-2, 3), F(3, 4), kMultiply, F(-1, 2)},
    {"1/2 / 1/4", F(1, 2), F(1, 4), kDivide, I(2)},
    {"1/4 / -1/2", F(1, 4), F(-1, 2), kDivide, F(-1, 2)},
    // 32-bit wrap-around
    {"50000x50000 wraps", I(50000), I(50000), kMultiply, I(-1794967296)},
    {"INT_MAX+1 wraps", I(INT32_MAX), I(1), kAdd, I(INT32_MIN)},
    {"INT_MIN-1 wraps", I(INT32_MIN), I(1), kSubtract, I(INT32_MAX)},
    {"INT_MIN / -1 wraps", I(INT32_MIN), I(-1), kDivide, I(INT32_MIN)},
    {"INT_MIN / 2", I(INT32_MIN), I(2), kDivide, I(INT32_MIN / 2)},
    // A zero candidate denominator has no result: the destination keeps its value.
    {"1/65536 x 1/65536: q*b wraps to 0", F(1, 65536), F(1, 65536), kMultiply, std::nullopt},
    {"lcm b*q wraps to 0", F(1, 3 * 65536), F(1, 5 * 65536), kAdd, std::nullopt},
    {"1/65536 / 65536: b*d wraps to 0", F(1, 65536), I(65536), kDivide, std::nullopt},
    {"operator code 5", I(2), I(3), 5, std::nullopt},
    {"operator code 0", I(2), I(3), 0, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Arithmetic, CombineTable, ::testing::ValuesIn(kCombineCases));

TEST(Finish, ReducesAndMovesTheSign) {
  // The common divisor of 6 and 4 is 2, which leaves 3/2.
  EXPECT_EQ(show(Finish(6, 4)), "3/2");
  EXPECT_EQ(show(Finish(-6, 4)), "-3/2");
  // A negative denominator passes its sign to the numerator, and two negatives cancel.
  EXPECT_EQ(show(Finish(6, -4)), "-3/2");
  EXPECT_EQ(show(Finish(-6, -4)), "3/2");
  EXPECT_EQ(show(Finish(0, 7)), "0");
  // The true quotient, 2147483648, does not fit in 32 bits and wraps back to INT32_MIN.
  EXPECT_EQ(show(Finish(INT32_MIN, -1)), std::to_string(INT32_MIN));
  // A zero denominator gives no result, even under a zero numerator, whereas 0/7 is a valid 0.
  EXPECT_EQ(show(Finish(5, 0)), "none");
  EXPECT_EQ(show(Finish(0, 0)), "none");
}

TEST(GcdAndLcm, EuclidWithTruncatingRemainders) {
  // The remainders run 12 mod 18 = 12, 18 mod 12 = 6, 12 mod 6 = 0, so the answer is 6. Swapping
  // the arguments only saves the first step.
  EXPECT_EQ(gys(12, 18), 6);
  EXPECT_EQ(gys(18, 12), 6);
  EXPECT_EQ(gys(-12, 18), 6);
  // Here -18 mod 12 is -6 and 12 mod -6 is 0, so -6 comes back. With -12 and 18 the last non-zero
  // remainder is 18 mod -12 = 6, so the sign depends on which argument is negative.
  EXPECT_EQ(gys(12, -18), -6);  // the last non-zero remainder keeps its sign
  EXPECT_EQ(gys(7, 0), 7);      // nothing to divide by
  EXPECT_EQ(gys(INT32_MIN, -1), -1);  // INT_MIN mod -1 is 0, not a trap
  // The built-in % and / are undefined for this pair in C++, so the wrapping helpers must give it
  // a fixed answer.
  EXPECT_EQ(wrapMod(INT32_MIN, -1), 0);
  EXPECT_EQ(wrapDiv(INT32_MIN, -1), INT32_MIN);

  EXPECT_EQ(gbs(4, 6), 12);
  EXPECT_EQ(gbs(3, 6), 6);
  EXPECT_EQ(gbs(6, 3), 6);
  EXPECT_EQ(gbs(5, 7), 35);
  // A zero on either side makes the multiple 0.
  EXPECT_EQ(gbs(0, 5), 0);
  EXPECT_EQ(gbs(5, 0), 0);
  // The true multiple, 983040, would fit; the product 15 x 4294967296 does not, and its low 32
  // bits are 0. Dividing before multiplying would change this result.
  EXPECT_EQ(gbs(3 * 65536, 5 * 65536), 0);  // b * q is formed first and wraps
}

// A function card works on one value alone. Squares and cubes apply to numerator and denominator
// alike, and adding or subtracting one keeps the denominator: 1/2 - 1 is -1/2.
TEST(FunctionCards, TransformTheEnteringValue) {
  EXPECT_EQ(show(applyFunction(I(7), kRunSquare)), "49");
  EXPECT_EQ(show(applyFunction(I(-3), kRunCube)), "-27");
  EXPECT_EQ(show(applyFunction(I(1), kRunMinusOne)), "0");
  EXPECT_EQ(show(applyFunction(I(INT32_MAX), kRunPlusOne)), std::to_string(INT32_MIN));
  EXPECT_EQ(show(applyFunction(F(2, 3), kRunSquare)), "4/9");
  EXPECT_EQ(show(applyFunction(F(-2, 3), kRunCube)), "-8/27");
  EXPECT_EQ(show(applyFunction(F(1, 2), kRunPlusOne)), "3/2");
  EXPECT_EQ(show(applyFunction(F(1, 2), kRunMinusOne)), "-1/2");
  // 65536 squared wraps to 0. Where combine reports no result for a zero denominator,
  // applyFunction hands the fraction on.
  EXPECT_EQ(show(applyFunction(F(1, 65536), kRunSquare)), "1/0");  // wraps, kept as it is
  // A tint leaves the number alone.
  EXPECT_EQ(show(applyFunction(I(5), kRunTint1)), "5");
}

}  // namespace
}  // namespace rules

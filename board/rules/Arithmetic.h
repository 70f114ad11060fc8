#pragma once
// Card arithmetic: exact rationals held in 32-bit integers, wrapping on overflow as 32-bit
// machine arithmetic does. Every operation is done on uint32_t (or in 64 bits and
// truncated), so overflow wraps instead of being undefined:
//   - INT32_MIN / -1 wraps to INT32_MIN and INT32_MIN mod -1 is 0; neither traps.
//   - A zero candidate denominator (only reachable after wrap-around, or from a Square/Cube
//     card whose denominator wraps to 0) has no result: Finish and combine return
//     std::nullopt and the swipe leaves the destination's value as it was. The move still
//     counts: the moving card is used up and the destination turns white and unlocked.
//   - gys(a, 0) is a (nothing to divide by); gbs(a, b) is 0 when a or b is 0.
//   - A fraction with INT32_MIN above or below the bar keeps its signs (see storedFraction).

#include <cstdint>
#include <optional>

#include "board/rules/Card.h"

namespace rules {

// Operator codes of the four operator slots.
enum Operator : int32_t { kAdd = 1, kSubtract = 2, kMultiply = 3, kDivide = 4 };

// Wrapping 32-bit arithmetic.
int32_t wrapAdd(int32_t a, int32_t b);
int32_t wrapSub(int32_t a, int32_t b);
int32_t wrapMul(int32_t a, int32_t b);
int32_t wrapDiv(int32_t a, int32_t b);  // truncating; b must not be 0
int32_t wrapMod(int32_t a, int32_t b);  // truncating remainder; b must not be 0

// Greatest common divisor by Euclid with truncating remainders (may be negative):
// c := a mod b; while c != 0 { a := b; b := c; c := a mod b }; return b.
int32_t gys(int32_t a, int32_t b);
// Least common multiple: M = max, m = min; M if m divides M, otherwise a * b / gys(M, m).
int32_t gbs(int32_t a, int32_t b);

// N over L as a stored value: the integer N / L when L divides N (0 = empty cell), otherwise
// the fraction reduced by gys(L, N) with the sign on the numerator. nullopt when L == 0.
std::optional<Value> Finish(int32_t n, int32_t l);

// S op D, the moving card S being the left operand. nullopt: no defined result (a zero
// candidate denominator, or an operator code outside 1..4).
std::optional<Value> combine(const Value& s, const Value& d, int32_t op);

// What a Function Card (run 2 to 5) makes of the value entering it: square, cube, plus one,
// minus one. Fractions stay unreduced. Other run codes return the value unchanged.
Value applyFunction(const Value& v, int32_t run);

}  // namespace rules

/*
 * Computes card values in wrapping 32-bit arithmetic, for integers and fractions alike. combine
 * picks a helper by operator code, and the helper picks a formula by which operand is a fraction.
 * Division, products involving a fraction and sums of two fractions go through Finish, which
 * reduces the result or turns it into an integer. Adding or subtracting with one integer and one
 * fraction bypasses Finish and keeps the fraction's denominator.
 */
#include "board/rules/Arithmetic.h"

#include <algorithm>

namespace rules {

namespace {
// The casts keep the 32-bit pattern, so 2147483647 + 1 comes back as -2147483648.
int32_t fromBits(uint32_t u) { return static_cast<int32_t>(u); }
uint32_t bits(int32_t v) { return static_cast<uint32_t>(v); }
}  // namespace

int32_t wrapAdd(int32_t a, int32_t b) { return fromBits(bits(a) + bits(b)); }
int32_t wrapSub(int32_t a, int32_t b) { return fromBits(bits(a) - bits(b)); }
int32_t wrapMul(int32_t a, int32_t b) { return fromBits(bits(a) * bits(b)); }

// In 64 bits the quotient and remainder of two 32-bit values are exact; only INT32_MIN / -1
// (2^31) does not fit back, and it wraps to INT32_MIN as the 32-bit machine division would.
int32_t wrapDiv(int32_t a, int32_t b) {
  const int64_t q = int64_t{a} / int64_t{b};
  return fromBits(static_cast<uint32_t>(static_cast<uint64_t>(q)));
}
int32_t wrapMod(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} % int64_t{b}); }

// The sign of the result depends on the operands: gys(4, -6) goes through remainders 4, -2, 0 and
// returns -2. Callers that divide by it may therefore flip both signs.
int32_t gys(int32_t a, int32_t b) {
  if (b == 0) return a;
  int32_t c = wrapMod(a, b);
  while (c != 0) {
    a = b;
    b = c;
    c = wrapMod(a, b);
  }
  return b;
}

// For 4 and 6, 6 mod 4 is 2, so the result is 24 / 2 = 12. A product that wraps to 0 also gives 0,
// which addFractions turns into nullopt.
int32_t gbs(int32_t a, int32_t b) {
  const int32_t big = std::max(a, b);
  const int32_t small = std::min(a, b);
  if (small == 0 || big == 0) return 0;
  if (wrapMod(big, small) == 0) return big;
  return wrapDiv(wrapMul(a, b), gys(big, small));  // gys of two non-zero values is non-zero
}

std::optional<Value> Finish(int32_t n, int32_t l) {
  if (l == 0) return std::nullopt;
  const int32_t whole = wrapDiv(n, l);
  // Multiplying back tests divisibility, and n == 0 leaves here as integer 0. For -6 over 4, whole
  // is -1 and -4 differs from -6, so the code goes on: g is -2, giving 3 over -2, which
  // storedFraction turns into -3 over 2.
  if (n == wrapMul(l, whole)) return Value::integer(whole);
  const int32_t g = gys(l, n);  // n is not 0 here, so g is not 0
  return storedFraction(wrapDiv(n, g), wrapDiv(l, g));
}

namespace {

// Both fractions, added or subtracted over L = gbs(b, q); each L * a is formed before / b.
std::optional<Value> addFractions(const Value& s, const Value& d, bool subtract) {
  const int32_t l = gbs(s.fenmu, d.fenmu);
  if (l == 0) return std::nullopt;
  // For 1/6 + 1/3, l is 6, left is 1 and right is 2; Finish then reduces 3 over 6 to 1 over 2.
  const int32_t left = wrapDiv(wrapMul(l, s.fenzi), s.fenmu);
  const int32_t right = wrapDiv(wrapMul(l, d.fenzi), d.fenmu);
  return Finish(subtract ? wrapSub(left, right) : wrapAdd(left, right), l);
}

std::optional<Value> add(const Value& s, const Value& d) {
  if (!s.fraction && !d.fraction) return Value::integer(wrapAdd(s.number, d.number));
  if (s.fraction && !d.fraction) {
    // The numerator is not reduced or tested for divisibility here, so 4/2 + 1 is stored as 6/2
    // and stays a fraction.
    return storedFraction(wrapAdd(s.fenzi, wrapMul(s.fenmu, d.number)), s.fenmu);
  }
  if (!s.fraction) return storedFraction(wrapAdd(d.fenzi, wrapMul(d.fenmu, s.number)), d.fenmu);
  return addFractions(s, d, false);
}

std::optional<Value> subtract(const Value& s, const Value& d) {
  if (!s.fraction && !d.fraction) return Value::integer(wrapSub(s.number, d.number));
  if (s.fraction && !d.fraction) {
    return storedFraction(wrapSub(s.fenzi, wrapMul(d.number, s.fenmu)), s.fenmu);
  }
  // Operand order matters: 2 - 1/3 is (2 * 3 - 1) over 3, or 5/3.
  if (!s.fraction) return storedFraction(wrapSub(wrapMul(s.number, d.fenmu), d.fenzi), d.fenmu);
  return addFractions(s, d, true);
}

std::optional<Value> multiply(const Value& s, const Value& d) {
  if (!s.fraction && !d.fraction) return Value::integer(wrapMul(s.number, d.number));
  if (s.fraction && !d.fraction) return Finish(wrapMul(s.fenzi, d.number), s.fenmu);
  if (!s.fraction) return Finish(wrapMul(d.fenzi, s.number), d.fenmu);
  return Finish(wrapMul(d.fenzi, s.fenzi), wrapMul(d.fenmu, s.fenmu));
}

std::optional<Value> divide(const Value& s, const Value& d) {
  if (!s.fraction && !d.fraction) return Finish(s.number, d.number);
  if (s.fraction && !d.fraction) return Finish(s.fenzi, wrapMul(s.fenmu, d.number));
  // Dividing by a fraction multiplies by its reciprocal, so d.fenzi becomes the denominator: 2
  // divided by 3/4 is 8 over 3. A zero divisor reaches Finish as l == 0 and yields nullopt.
  if (!s.fraction) return Finish(wrapMul(s.number, d.fenmu), d.fenzi);
  return Finish(wrapMul(s.fenzi, d.fenmu), wrapMul(s.fenmu, d.fenzi));
}

}  // namespace

std::optional<Value> combine(const Value& s, const Value& d, int32_t op) {
  switch (op) {
    case kAdd: return add(s, d);
    case kSubtract: return subtract(s, d);
    case kMultiply: return multiply(s, d);
    case kDivide: return divide(s, d);
    default: return std::nullopt;
  }
}

Value applyFunction(const Value& v, int32_t run) {
  if (!v.fraction) {
    const int32_t n = v.number;
    switch (run) {
      case kRunSquare: return Value::integer(wrapMul(n, n));
      case kRunCube: return Value::integer(wrapMul(wrapMul(n, n), n));
      case kRunPlusOne: return Value::integer(wrapAdd(n, 1));
      case kRunMinusOne: return Value::integer(wrapSub(n, 1));
      default: return v;
    }
  }
  const int32_t a = v.fenzi;
  const int32_t b = v.fenmu;
  switch (run) {
    case kRunSquare: return storedFraction(wrapMul(a, a), wrapMul(b, b));
    case kRunCube: return storedFraction(wrapMul(wrapMul(a, a), a), wrapMul(wrapMul(b, b), b));
    // One equals b over b, so the step moves the numerator by the denominator: 3/2 becomes 5/2.
    case kRunPlusOne: return storedFraction(wrapAdd(a, b), b);
    case kRunMinusOne: return storedFraction(wrapSub(a, b), b);
    default: return v;
  }
}

}  // namespace rules

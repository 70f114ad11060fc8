#pragma once
// Decimal text to int the way saved numbers are read: leading white space, an optional sign,
// then the leading digits; 0 when there are none. Unlike atoi it has no undefined case: a
// number beyond the int range saturates to INT_MIN or INT_MAX.

#include <string_view>

namespace settings {

int leadingDecimal(std::string_view text);

}  // namespace settings

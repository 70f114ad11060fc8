#pragma once
// Uniform 32-bit random values from the system library, reduced by the caller with a
// remainder or a mask.

#include <cstdint>
#include <cstdlib>

inline std::uint32_t randomUint32() { return ::arc4random(); }

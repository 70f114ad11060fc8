#pragma once
// Uniform 32-bit random values from the system library, reduced by the caller with a
// remainder or a mask.

#include <cstdint>
#include <cstdlib>

#if defined(__EMSCRIPTEN__)
#include <unistd.h>  // getentropy: the browser's crypto.getRandomValues

// The browser build's C library has no arc4random.
inline std::uint32_t randomUint32() {
  std::uint32_t value = 0;
  getentropy(&value, sizeof value);
  return value;
}
#else
inline std::uint32_t randomUint32() { return ::arc4random(); }
#endif

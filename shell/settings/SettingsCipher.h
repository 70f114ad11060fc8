#pragma once
// The transform that hides saved key names and values. Byte i is XORed with key byte
// i mod K; where that gives zero (the byte equals its key byte) the byte keeps its plain
// value, so the result never holds a zero byte. It is its own inverse on texts with no zero
// byte, and the length never changes.

#include <string>
#include <string_view>

namespace settings {

std::string transformText(std::string_view text, std::string_view key);

}  // namespace settings

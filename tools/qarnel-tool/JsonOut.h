#pragma once
// JSON text for the tool's output lines.

#include <string>
#include <string_view>

namespace qtool {

// `text` as a JSON string: quotes, backslashes and control characters escaped; other bytes
// (UTF-8 included) as they are.
std::string jsonString(std::string_view text);

}  // namespace qtool

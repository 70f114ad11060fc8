#pragma once
// Texts from outside (arguments, file names, what the game passes the host) made safe to print:
// nothing in them can break a line, start a terminal escape or leave broken UTF-8 behind.

#include <string>
#include <string_view>

namespace host {

// `text` with backslash written as \\, control characters (U+0000..U+001F, U+007F..U+009F —
// some terminals read U+009B as the start of an escape sequence) as \n, \t ... or \u00XX,
// U+2028/U+2029 as \u escapes, and bytes that are not UTF-8 as U+FFFD. Quotes stay as they
// are, so the text reads the same inside the single quotes of a message.
std::string printableText(std::string_view text);

// The same in double quotes, a double quote written as \": a valid JSON string literal.
std::string quotedText(std::string_view text);

}  // namespace host

/*
 * Scans C++ source text once, character by character, and collects its string literals with the
 * line each starts on. The folder walk reads each matching file whole and hands its text to that
 * scanner, with the path made relative to the root. The scanner has to recognise comments and
 * character literals as well, because a quote inside one would otherwise open a false string.
 */
#include "tests/assets/SourceLiterals.h"

#include <fstream>
#include <sstream>

namespace qarnel::assetcheck {

std::vector<Literal> stringLiterals(const std::string& s, const std::filesystem::path& file) {
  std::vector<Literal> out;
  int line = 1;
  std::size_t i = 0;
  const std::size_t n = s.size();
  // Expects i on the opening quote and leaves it just past the closing one. A backslash is stepped
  // over together with the character after it, so \" does not end the literal. A null text
  // discards the content but still counts newlines.
  auto skipQuoted = [&](char quote, std::string* text) {
    ++i;  // opening quote
    while (i < n && s[i] != quote) {
      if (s[i] == '\\' && i + 1 < n) {
        if (text) text->push_back(s[i]);
        ++i;
      }
      if (s[i] == '\n') ++line;
      if (text) text->push_back(s[i]);
      ++i;
    }
    ++i;  // closing quote
  };
  while (i < n) {
    const char c = s[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == '/' && i + 1 < n && s[i + 1] == '/') {
      while (i < n && s[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      i += 2;
      while (i + 1 < n && !(s[i] == '*' && s[i + 1] == '/')) {
        if (s[i] == '\n') ++line;
        ++i;
      }
      i += 2;
    } else if (c == 'R' && i + 1 < n && s[i + 1] == '"') {
      // raw string R"delim( ... )delim"
      const std::size_t open = s.find('(', i + 2);
      if (open == std::string::npos) break;
      // For R"x(a)x" the closing sequence is )x", so a plain quote or bracket inside the text does
      // not end it.
      const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = s.find(close, open);
      // Without a closing sequence the literal runs to the end of the text.
      const std::size_t stop = end == std::string::npos ? n : end;
      // Built before the newlines are counted, so a raw string of several lines carries the line
      // it opens on.
      Literal lit{s.substr(open + 1, stop - open - 1), file, line};
      for (std::size_t k = i; k < stop && k < n; ++k) line += s[k] == '\n';
      out.push_back(lit);
      i = stop + close.size();
    } else if (c == '"') {
      Literal lit{"", file, line};
      skipQuoted('"', &lit.text);
      out.push_back(lit);
    } else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1])))) {
      // In 1'000 the quote follows a hex digit, so it is passed over as an ordinary character
      // instead of opening a literal.
      skipQuoted('\'', nullptr);  // a character literal (not a digit separator)
    } else {
      ++i;
    }
  }
  return out;
}

std::vector<Literal> literalsUnder(const std::filesystem::path& root,
                                   const std::vector<std::string>& folders) {
  std::vector<Literal> out;
  for (const auto& folder : folders) {
    const auto dir = root / folder;
    // A folder that does not exist adds nothing and raises no error.
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".inc")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      auto found = stringLiterals(text.str(), std::filesystem::relative(entry.path(), root));
      out.insert(out.end(), found.begin(), found.end());
    }
  }
  return out;
}

}  // namespace qarnel::assetcheck

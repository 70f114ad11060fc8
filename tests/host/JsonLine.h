#pragma once
// A strict reader of the JSON the host writes (objects of strings and integers, no nesting
// beyond "params"), so tests check that a line really is JSON and read back what it holds.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace host::test {

// Decodes a JSON string literal starting at s[i] (the opening quote); advances i past it.
// nullopt on anything JSON forbids: raw control characters, bad escapes, a missing quote.
inline std::optional<std::string> readJsonString(std::string_view s, std::size_t& i) {
  if (i >= s.size() || s[i] != '"') return std::nullopt;
  std::string out;
  for (++i; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '"') {
      ++i;
      return out;
    }
    if (c < 0x20) return std::nullopt;
    if (c != '\\') {
      out.push_back(static_cast<char>(c));
      continue;
    }
    if (++i >= s.size()) return std::nullopt;
    switch (s[i]) {
      case '"': out.push_back('"'); break;
      case '\\': out.push_back('\\'); break;
      case '/': out.push_back('/'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      case 'b': out.push_back('\b'); break;
      case 'f': out.push_back('\f'); break;
      case 'u': {
        if (i + 4 >= s.size()) return std::nullopt;
        const std::string hex(s.substr(i + 1, 4));
        if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
        const auto cp = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
        if (cp >= 0xD800 && cp <= 0xDFFF) return std::nullopt;  // we never write surrogates
        if (cp < 0x80) {
          out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
          out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
          out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
          out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
          out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
          out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
        i += 4;
        break;
      }
      default: return std::nullopt;
    }
  }
  return std::nullopt;
}

// A flat object of string or integer values; a nested object's members are read as
// "<key>.<member>". nullopt when the text is not exactly one such object.
inline std::optional<std::map<std::string, std::string>> readJsonObject(std::string_view s) {
  std::map<std::string, std::string> out;
  std::size_t i = 0;
  auto object = [&](auto& self, const std::string& prefix) -> bool {
    if (i >= s.size() || s[i] != '{') return false;
    ++i;
    if (i < s.size() && s[i] == '}') return ++i, true;
    while (true) {
      auto key = readJsonString(s, i);
      if (!key || i >= s.size() || s[i] != ':') return false;
      ++i;
      const std::string name = prefix + *key;
      if (i < s.size() && s[i] == '"') {
        auto value = readJsonString(s, i);
        if (!value) return false;
        out[name] = *value;
      } else if (i < s.size() && s[i] == '{') {
        if (!self(self, name + ".")) return false;
      } else {
        const std::size_t start = i;
        if (i < s.size() && s[i] == '-') ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i == start) return false;
        out[name] = std::string(s.substr(start, i - start));
      }
      if (i < s.size() && s[i] == ',') {
        ++i;
        continue;
      }
      if (i < s.size() && s[i] == '}') return ++i, true;
      return false;
    }
  };
  if (!object(object, "") || i != s.size()) return std::nullopt;
  return out;
}

}  // namespace host::test

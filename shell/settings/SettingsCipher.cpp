#include "shell/settings/SettingsCipher.h"

namespace settings {

std::string transformText(std::string_view text, std::string_view key) {
  std::string out(text);
  if (out.empty() || key.empty()) return out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const char k = key[i % key.size()];
    const char x = static_cast<char>(out[i] ^ k);
    out[i] = x == 0 ? k : x;
  }
  return out;
}

}  // namespace settings

#include "shell/settings/SettingsCipher.h"

namespace settings {

std::string transformText(std::string_view text, std::string_view key) {
  std::string out(text);
  if (out.empty() || key.empty()) return out;
  // The key repeats along the text (k counts through it without a division per character).
  for (std::size_t i = 0, k = 0; i < out.size(); ++i, k = k + 1 == key.size() ? 0 : k + 1) {
    const char x = static_cast<char>(out[i] ^ key[k]);
    out[i] = x == 0 ? key[k] : x;
  }
  return out;
}

}  // namespace settings

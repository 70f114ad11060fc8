// qarnel-text-charsets DIR: writes DIR/<font>.txt for every font, holding each character its
// texts use once, in UTF-8 (the input of a font subsetter such as `hb-subset --text-file`).

#include <cstdio>
#include <fstream>
#include <string>

#include "shell/text/FontCharacters.h"
#include "shell/text/Utf8.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  for (const texts::FontCharacters& entry : texts::fontCharacters()) {
    const std::string path = dir + "/" + std::string(entry.font) + ".txt";
    std::ofstream out(path, std::ios::binary);
    for (char32_t c : entry.characters) out << texts::encodeUtf8(c);
    out.close();  // a write error (a full disk) may only show when the buffer goes out
    if (out.fail()) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s: %zu characters\n", path.c_str(), entry.characters.size());
  }
  return 0;
}

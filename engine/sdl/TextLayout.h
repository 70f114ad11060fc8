#pragma once
// Line breaking for labels, independent of the font library: the caller measures. The rule of
// where a line may break is inline so that the headless backend's layout breaks at the same
// places as the desktop's without linking the desktop backend.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qe::sdl {

// Width in pixels of one line of text.
using MeasureLine = std::function<int(std::string_view utf8)>;

// Splits text at every '\n' and, when maxWidth > 0, wherever a line would grow wider than
// maxWidth: at spaces between words, or wherever mayBreakBetween allows in Chinese and
// Japanese (which have no spaces). A word or run wider than maxWidth on its own is broken
// between characters. Spaces at a break are dropped.
std::vector<std::string> breakLines(std::string_view utf8, int maxWidth, const MeasureLine& measure);

// True for the code points of CJK scripts and their full-width punctuation.
inline bool isCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Characters a line never starts with: closing punctuation (ASCII, as Chinese texts often type
// it, and full-width), the long vowel mark, small kana and iteration marks.
inline bool isClosingPunctuation(char32_t c) {
  switch (c) {
    case U',': case U'.': case U':': case U';': case U'!': case U'?': case U')': case U']':
    case U'}': case U'”': case U'’':
    case U'、': case U'。': case U'，': case U'．': case U'：': case U'；': case U'！': case U'？':
    case U'）': case U'］': case U'｝': case U'」': case U'』': case U'】': case U'〉': case U'》':
    case U'〕': case U'〗': case U'〙': case U'〛': case U'｡': case U'｣': case U'､': case U'･':
    case U'ー': case U'ｰ': case U'…': case U'‥': case U'〜': case U'～': case U'・':
    case U'々': case U'ゝ': case U'ゞ': case U'ヽ': case U'ヾ':
    case U'ぁ': case U'ぃ': case U'ぅ': case U'ぇ': case U'ぉ': case U'っ': case U'ゃ': case U'ゅ':
    case U'ょ': case U'ゎ': case U'ゕ': case U'ゖ':
    case U'ァ': case U'ィ': case U'ゥ': case U'ェ': case U'ォ': case U'ッ': case U'ャ': case U'ュ':
    case U'ョ': case U'ヮ': case U'ヵ': case U'ヶ':
      return true;
    default:
      return (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF67 && c <= 0xFF6F);  // more small kana
  }
}

// Characters a line never ends with: opening brackets and quotes.
inline bool isOpeningPunctuation(char32_t c) {
  switch (c) {
    case U'(': case U'[': case U'{': case U'“': case U'‘':
    case U'（': case U'［': case U'｛': case U'「': case U'『': case U'【': case U'〈': case U'《':
    case U'〔': case U'〖': case U'〘': case U'〚': case U'｢':
      return true;
    default:
      return false;
  }
}

// Whether a line may break between two characters that are not spaces: only next to Chinese or
// Japanese (Latin words break at spaces alone), and never before closing punctuation or after
// an opening bracket.
inline bool mayBreakBetween(char32_t before, char32_t after) {
  if (isClosingPunctuation(after) || isOpeningPunctuation(before)) return false;
  return isCjk(before) || isCjk(after);
}

}  // namespace qe::sdl

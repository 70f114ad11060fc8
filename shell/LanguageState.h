#pragma once
// The interface language in use and the nodes that change when the player switches it.
//
// The language button, the seven menu buttons and the credits label belong to screens built
// elsewhere (title buttons, tips book cover); those screens register them here when they
// build them. Until then the language button only changes the saved choice and the index.

#include <array>

#include "engine/Types.h"

namespace qe {
class Label;
class MenuItem;
class Node;
class Sprite;
}  // namespace qe

struct LanguageState {
  int index = 0;  // 0 English, 1 Simplified Chinese, 2 Japanese, 3 Traditional Chinese
  qe::Ptr<qe::Label> factLabel;  // filled by the win panel

  qe::Ptr<qe::Sprite> languageButton;  // "lang1.png" .. "lang4.png" on the tips book cover
  qe::Ptr<qe::MenuItem> languageItem;  // the touch button calling calllang
  // easy, normal, hard, ultra, classic, time, hint
  std::array<qe::Ptr<qe::Sprite>, 7> menuButtons{};
  qe::Ptr<qe::Label> creditsLabel;     // on the tips book cover
  bool switching = false;              // a press within 0.3 s of the last one is ignored
};

#pragma once
// The level-coin offer of a three-star win and the collect-three-stars offer in progress.

#include <array>

#include "economy/levelcoins/Multiplier.h"
#include "engine/Types.h"

namespace qe {
class Label;
class MenuItemImage;
class MenuItemLabel;
class Menu;
class Sprite;
}  // namespace qe

struct LevelCoinState {
  // The multiplier table, offset-coded (levelcoins::kMultiplierCode); the tenth entry is N.
  std::array<int, levelcoins::kEntries> table{};
  bool earlyBoost = false;  // this win's N is the early-level boost ("9COINS" when paid)
  bool milestone = false;   // this win's N is its level's milestone ("FIRST%dCOINGET" when paid)
  bool paid = false;        // this win's level coins have been paid
  int offerLevel = 0;       // the level whose win shows the offer
  int serial = 0;           // counts the offers: a roulette ends only its own

  // The offer's button "getcoin.png" and the roulette's label (LevelFlowState::levelCoinNodes
  // holds the same two, for the win panel to slide them away).
  qe::Ptr<qe::MenuItemImage> button;
  qe::Ptr<qe::Label> label;
  qe::Ptr<qe::Menu> menu;

  // The collect offer: the panel, its question, the video button and its text, the skip text.
  qe::Ptr<qe::Sprite> collectPanel;
  qe::Ptr<qe::Label> collectQuestion;
  qe::Ptr<qe::MenuItemImage> collectButton;
  qe::Ptr<qe::Label> collectButtonText;
  qe::Ptr<qe::MenuItemLabel> skip;
  qe::Ptr<qe::Menu> collectMenu;
};

#pragma once
// The touch handlers of the start-up element waiting for the player, and the operator icons
// they drag. A handler is kept here from the set-up call until its action completes, so the
// completion (or leaving the board) can remove exactly it.

#include <array>

#include "engine/Types.h"

class CardSprite;

namespace qe {
class Sprite;
class EventListenerTouchOneByOne;
}  // namespace qe

struct StartupTouchState {
  static constexpr int kMaxSide = 5;
  static constexpr int kChoices = 9;
  using Listener = qe::Ptr<qe::EventListenerTouchOneByOne>;

  // The operator icons of up, down, left and right ("jia.png", "jian.png", "chen.png",
  // "chu.png"), created once with the level screen.
  std::array<qe::Ptr<qe::Sprite>, 4> icons{};
  int iconZ = 0;  // the z the icons rest at, under the cards

  Listener extraCard;                          // dragging the Extra Card
  qe::Vec2 extraHome;                          // its slot beside the grid
  Listener selector;                           // touching the Selector Card
  int selectorColumn = 0;
  int selectorRow = 0;
  std::array<Listener, kChoices> choices{};    // picking one of the nine numbers
  std::array<qe::Vec2, kChoices> choiceHomes{};  // their palette places
  std::array<std::array<Listener, kMaxSide>, kMaxSide> copies{};  // Card Move Mode, [column][row]
  std::array<Listener, 4> iconListeners{};     // Operator Exchange Mode
};

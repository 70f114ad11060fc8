#pragma once
// Every node and action tag the game uses, in one place, so no two meanings share a number.
// Tags the game's screens look up by number keep the numbers the screens were designed with.

namespace tags {

// Children of the scene.
inline constexpr int kHintArrow = 99;        // the one hint arrow
inline constexpr int kClockLabel = 369;      // the time-mode clock
inline constexpr int kStarBurstFirst = 555;  // the win's star burst: 555 ... 654
inline constexpr int kStarBurstLast = 654;

// Actions.
inline constexpr int kCardWobble = 7101;       // a card shaking (CardSprite)
inline constexpr int kCardTurn = 7102;         // a Rotation Channel turning (CardSprite)
inline constexpr int kMoving = 7201;           // the swipe's "board is moving" window
inline constexpr int kIconWobble = 7211;       // an operator icon's wobble cycle
inline constexpr int kIconWobbleStart = 7212;  // the delayed start of the icons' wobble
inline constexpr int kIconFlight = 7213;       // an icon on its way home or to its partner's place
inline constexpr int kGoalPulse = 7221;        // the goal display's pulse at a win
inline constexpr int kGuideStep = 0x6a1d;      // the pending guided-hint step on the scene

}  // namespace tags

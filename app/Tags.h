#pragma once
// Every node and action tag the game uses, in one place, so no two meanings share a number.
// Tags the game's screens look up by number keep the numbers the screens were designed with.

namespace tags {

// Children of the scene.
inline constexpr int kHintArrow = 99;        // the one hint arrow
inline constexpr int kClockLabel = 369;      // the time-mode clock
inline constexpr int kStarBurstFirst = 555;  // the win's star burst: 555 ... 654
inline constexpr int kStarBurstLast = 654;
inline constexpr int kDailyMenu = 2010;        // the daily bonus's doubling and skip buttons
inline constexpr int kDailySkip = 2015;        // its skip button
inline constexpr int kDailyCheckFirst = 2021;  // the check mark of day d is 2020 + d
inline constexpr int kFlash = 2030;            // the flash over a new background
inline constexpr int kRainbowRing1 = 7501;   // the three rings behind a won board
inline constexpr int kRainbowRing2 = 7502;
inline constexpr int kRainbowRing3 = 7503;
inline constexpr int kRingEcho = 7504;       // a ring's short-lived copy at its full size
inline constexpr int kScreenshotFlash = 7505;  // the flash of a screenshot share

// Actions.
inline constexpr int kCardWobble = 7101;       // a card shaking (CardSprite)
inline constexpr int kCardTurn = 7102;         // a Rotation Channel turning (CardSprite)
inline constexpr int kMoving = 7201;           // the swipe's "board is moving" window
inline constexpr int kIconWobble = 7211;       // an operator icon's wobble cycle
inline constexpr int kIconWobbleStart = 7212;  // the delayed start of the icons' wobble
inline constexpr int kIconFlight = 7213;       // an icon on its way home or to its partner's place
inline constexpr int kGoalPulse = 7221;        // the goal display's pulse at a win
inline constexpr int kGuideStep = 0x6a1d;      // the pending guided-hint step on the scene
inline constexpr int kMusicFade = 7301;        // a music fade and the track change after it
inline constexpr int kLevelEntrance = 7302;    // the delayed steps of a board's entrance
inline constexpr int kWinStarPop = 7303;       // a win-panel star popping in
inline constexpr int kWinSlide = 7304;         // a win-panel node sliding away (hidewin)
inline constexpr int kLeavingGuard = 7305;     // the end of the 2 s leaving guard
inline constexpr int kBannerShow = 7306;       // the delayed banner request and its layout move
inline constexpr int kCoinCount = 7307;        // a coin label counting up or down
inline constexpr int kHintStart = 7308;        // the bought hint's rebuild, 1.25 s after buying
inline constexpr int kPanelSlide = 7309;       // a hint or store panel part sliding in or out
inline constexpr int kLevelOneHints = 7310;    // level 1's first-time hints, 3 s after it starts
inline constexpr int kButtonWake = 7311;       // the in-level buttons enabled again after a start
inline constexpr int kPageTurn = 7321;         // level select: a page sliding or bouncing
inline constexpr int kGroupSlide = 7322;       // level select: a group's grid coming or going
inline constexpr int kStarCounterFade = 7323;  // level select: the star counter fading
inline constexpr int kTipsSlide = 7401;        // the tips panel's sheet sliding, its background fading
inline constexpr int kGuideFrames = 7402;      // a first-time guide's frames blinking, then their end
inline constexpr int kRoulette = 7403;         // the level-coin roulette's frames
inline constexpr int kCollectSlide = 7404;     // the collect offer's parts sliding in or out
inline constexpr int kTimeModeStep = 7411;     // a delayed step of a time game (Home drops them)
inline constexpr int kDailySlide = 7331;       // the daily bonus panel sliding in or out
inline constexpr int kDailyStep = 7332;        // the daily bonus's timed steps (grant, buttons)
inline constexpr int kShopSlide = 7341;        // the decorations shop sliding in or out
inline constexpr int kItemPulse = 7342;        // a shop item pulsing when chosen
inline constexpr int kCounterFlash = 7343;     // a coin counter flashing red (too few coins)
inline constexpr int kBackFade = 7344;         // a background fading in or out
inline constexpr int kStoreStep = 7351;        // the store's video button waking again
inline constexpr int kTitleSlide = 7361;       // a title button or its label sliding in or out
inline constexpr int kGroupLabel = 7362;       // a group label going to or from the title place
inline constexpr int kMenuBarMove = 7363;      // a part of the menu bar opening or closing
inline constexpr int kRainbowStart = 7511;     // the delayed starts of rings 2 and 3
inline constexpr int kEchoHold = 7512;         // the end of the rings' 1 s without echoes

}  // namespace tags

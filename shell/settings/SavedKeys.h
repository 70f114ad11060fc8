#pragma once
// The name of every saved setting, in one place. "Plain" entries go straight to the engine
// store (readable in the file); "enciphered" ones go through EncipheredSettings.h.

#include <string>

namespace settings::keys {

// --- Plain entries ---
inline constexpr char kVol[] = "VOL";                 // bool: true = sound and music off
inline constexpr char kSetLang[] = "SETLANG";         // int: language index + 1, 0 = not chosen
inline constexpr char kXY[] = "XY";                   // int: cards per side of the grid
inline constexpr char kClearLevel[] = "CLEARLEVEL";   // int: highest level cleared
inline constexpr char kIsStart[] = "ISSTART";         // bool: a puzzle accepts moves and hints
inline constexpr char kFirst40Win[] = "FIRST40WIN";   // bool: rate prompt shown at level 40
inline constexpr char kFirst80Win[] = "FIRST80WIN";
inline constexpr char kFirst120Win[] = "FIRST120WIN";
inline constexpr char kIsFirst16Tip[] = "ISFIRST16TIP";  // bool: the notice on fact texts shown

// --- Enciphered integers ---
inline constexpr char kFirstGame[] = "FIRSTGAME";      // 1 once the first start's defaults exist
inline constexpr char kStoppedGame[] = "STOPPEDGAME";  // kGameRunning / kGameInBackground
inline constexpr char kHintss[] = "HINTSS";            // coin units, kHintsCode
inline constexpr char kIQ[] = "IQ";
inline constexpr char kGamePlay[] = "GAMEPLAY";        // levels played since the last interstitial
inline constexpr char kIsYindaoOver[] = "ISYINDAOOVER";  // 999 = first-play guide finished
inline constexpr char kFirstYindao1[] = "FIRSTYINDAO1";  // 999 = guide k shown
inline constexpr char kFirstYindao2[] = "FIRSTYINDAO2";
inline constexpr char kFirstYindao3[] = "FIRSTYINDAO3";
inline constexpr char kFirstYindao4[] = "FIRSTYINDAO4";
inline constexpr char kIsAddHintShowed[] = "ISADDHINTSHOWED";
inline constexpr char kIsFirstClickRewardAds[] = "ISFIRSTCLICKREWARDADS";
inline constexpr char k9Coins[] = "9COINS";            // early-level multiplier boosts used
inline constexpr char kBestN[] = "BESTN";              // best time-mode run
inline constexpr char kLianxuDaily[] = "LIANXUDAILY";  // days in the bonus cycle, kDailyStreakCode
inline constexpr char kCheater[] = "CHEATER";          // date went backwards, kCheaterCode
inline constexpr char kTYear[] = "TYEAR";              // the day after the last bonus
inline constexpr char kTMon[] = "TMON";
inline constexpr char kTDay[] = "TDAY";
inline constexpr char kLYear[] = "LYEAR";              // the day of the last bonus
inline constexpr char kLMon[] = "LMON";
inline constexpr char kLDay[] = "LDAY";
inline constexpr char kSystemUptime[] = "SYSTEMUPTIME";
inline constexpr char kIsZsOpened[] = "ISZSOPENED";    // the shop opened by itself once
inline constexpr char kZsNowUsed[] = "ZSNOWUSED";      // background in use, kDecorationCode
inline constexpr char kZsCardUsed[] = "ZSCARDUSED";    // card face in use, kDecorationCode

// --- Enciphered text ---
inline constexpr char kTomorrow[] = "TOMORROW";        // "%d%02d%02d" of the day after the bonus

// "STOPPEDGAME" values.
inline constexpr int kGameRunning = 5201413;
inline constexpr int kGameInBackground = 5201314;

// "ISYINDAOOVER" once the first-play guide is finished.
inline constexpr int kYindaoOverMarker = 999;

// "ISZSOPENED" once the decorations shop has opened by itself.
inline constexpr int kZsOpenedMarker = 999;

// Decoration categories of "ZSMENU%02d%02d".
inline constexpr int kBackgrounds = 1;
inline constexpr int kCardFaces = 2;

// --- Names built at run time ---
std::string levelStarsKey(int level);       // "LEVELSTARS" + level, plain int 0..3
std::string coinLevelKey(int level);        // "ISGOTCOINLEVEL" + level, enciphered
std::string firstCoinGetKey(int level);     // "FIRST%dCOINGET", enciphered
std::string decorationKey(int category, int item);  // "ZSMENU%02d%02d", enciphered, coded
std::string tipShownKey(int level);         // "ISFIRST" + level (1, 11, ..., 141), plain bool
std::string firstYindaoKey(int guide);      // "FIRSTYINDAO" + guide (1..4), enciphered

}  // namespace settings::keys

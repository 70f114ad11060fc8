#pragma once
// The short labels that change with the language, with the font each is drawn in.
//
// Chinese labels are the same in Simplified and Traditional Chinese; only the font differs
// ("cn.ttf" or "cntw.ttf"). Any language value outside the four shows the English label.

#include <optional>
#include <string_view>

namespace texts {

enum class UiText {
  CoinLine,         // hint panel: this prefix followed by the coins
  MoreTimeTitle,    // time mode's extra-time offer
  MoreTimeVideo,    // its video button
  Skip,             // the skip button of the extra-time, daily-bonus and collect panels
  DailyTitle,       // daily bonus panel
  DailyDouble,      // its doubling button
  CollectQuestion,  // the collect-three-stars offer
  CollectVideo,     // its video button
  ShopBackgrounds,  // decorations shop tabs
  ShopCards,
  TimeLevelClear,   // time-mode results: the three row labels
  TimeBestClear,
  TimeRank,
};

// A label's text, font and size in points (0 where the size is left to the screen).
struct Label {
  std::string_view text;
  std::string_view font;
  int size;
};

Label uiText(int lang, UiText which);

// Prefix of the step label ("Step : " + step + " / " + par), drawn in "jp.ttf" for every
// language. No prefix for a language value outside the four: the label is left as it is.
std::optional<std::string_view> stepPrefix(int lang);

// The time-mode ranks in order B, A, S, SS, SSS, X.
inline constexpr int kRankCount = 6;
// The praise shown on the time-mode results for a rank (0 = B .. 5 = X). A language value
// outside the four shows the English praise, except that rank B reads "Great!".
Label rankPraise(int lang, int rank);

}  // namespace texts

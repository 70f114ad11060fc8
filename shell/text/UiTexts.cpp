/*
 * Looks up short labels in constant tables and pairs each text with a font and size. uiText() and
 * rankPraise() both leave the choice of language to pick(), which takes the font from resources().
 * stepPrefix() stands apart, returning text alone and nothing for an unknown language.
 */
#include "shell/text/UiTexts.h"

#include <array>

#include "shell/text/Language.h"

namespace texts {

namespace {

// Counts the labels from the last enumerator, so TimeRank must stay last in UiText; a label added
// after it would have no row in kRows.
constexpr int kUiTextCount = static_cast<int>(UiText::TimeRank) + 1;

// Text and size per language; the font is the language's own unless noted.
struct Sized {
  std::string_view text;
  int size;
};
struct Row {
  Sized english, chinese, japanese;
};

// In the order of UiText. "復\u3000活" is split by an ideographic space; the Chinese labels
// by an ASCII space.
constexpr std::array<Row, kUiTextCount> kRows{{
    {{"Coin : ", 0}, {"金幣 : ", 0}, {"コイン : ", 0}},
    {{"More 30 Seconds", 70}, {"增加30秒时间", 80}, {"プラス30秒", 85}},
    {{"REVIVE", 80}, {"复 活", 90}, {"復\u3000活", 90}},
    {{"SKIP", 60}, {"跳 过", 60}, {"スキップ", 50}},
    {{"Daily Bonus", 80}, {"每日奖励", 80}, {"デイリーボーナス", 70}},
    {{"Coin x2", 65}, {"双倍金币", 65}, {"コイン2倍", 60}},
    {{"Collect All 3 Stars?", 70}, {"要集齐三颗星吗?", 70}, {"３つのスターを全て\n集めませんか?", 60}},
    {{"COLLECT", 80}, {"收 集", 90}, {"集める", 90}},
    {{"BG", 0}, {"背景", 0}, {"背景", 0}},
    {{"CARD", 0}, {"卡片", 0}, {"カード", 0}},
    {{"Level Clear", 80}, {"通过关卡", 70}, {"レベルクリア", 65}},
    {{"Best Clear", 80}, {"最高纪录", 70}, {"ベストクリア", 65}},
    {{"Rank", 80}, {"综合评分", 70}, {"ランキング", 65}},
}};

constexpr std::array<std::array<std::string_view, kRankCount>, 3> kPraise{{
    {"Good!", "Brilliant!", "Wonderful!", "Amazing!", "Incredible!", "Genius!"},
    {"厉害!", "智商超群!", "难以置信!", "万里挑一!", "最强大脑!", "绝世天才!"},
    {"いいね!", "すてき!", "すごい!", "素晴らしい!", "信じられない!", "天才中の天才だ!"},
}};
constexpr std::array<int, 3> kPraiseSize{90, 85, 70};  // English, Chinese, Japanese

// The font and the text are chosen separately, which lets Traditional Chinese show the shared
// Chinese text in "cntw.ttf".
Label pick(int lang, const Sized& english, const Sized& chinese, const Sized& japanese) {
  const std::string_view font = resources(lang).font;
  switch (isLanguage(lang) ? lang : kEnglish) {
    case kSimplifiedChinese:
    case kTraditionalChinese:
      return {chinese.text, font, chinese.size};
    case kJapanese:
      return {japanese.text, font, japanese.size};
    default:
      return {english.text, font, english.size};
  }
}

}  // namespace

Label uiText(int lang, UiText which) {
  // which is used directly as the index, so it must be one of the enumerators.
  const Row& row = kRows[static_cast<std::size_t>(which)];
  return pick(lang, row.english, row.chinese, row.japanese);
}

// The two Chinese cases are separate because their texts differ, unlike the labels in kRows.
std::optional<std::string_view> stepPrefix(int lang) {
  switch (lang) {
    case kEnglish:
      return "Step : ";
    case kSimplifiedChinese:
      return "步数 : ";
    case kJapanese:
      return "移動 : ";
    case kTraditionalChinese:
      return "步數 : ";
    default:
      return std::nullopt;
  }
}

Label rankPraise(int lang, int rank) {
  // A rank outside 0 to 5 gives a label with empty text, empty font and size 0.
  if (rank < 0 || rank >= kRankCount) return {};
  const auto r = static_cast<std::size_t>(rank);
  // This must come before pick(), which would return "Good!" here. With language -1, rank 0 gives
  // "Great!" and rank 1 gives "Brilliant!".
  if (!isLanguage(lang) && rank == 0) return {"Great!", resources(kEnglish).font, kPraiseSize[0]};
  const Sized english{kPraise[0][r], kPraiseSize[0]};
  const Sized chinese{kPraise[1][r], kPraiseSize[1]};
  const Sized japanese{kPraise[2][r], kPraiseSize[2]};
  return pick(lang, english, chinese, japanese);
}

}  // namespace texts

#include "shell/text/FontCharacters.h"

#include <algorithm>
#include <map>

#include "shell/text/Language.h"
#include "shell/text/LongTexts.h"
#include "shell/text/UiTexts.h"
#include "shell/text/Utf8.h"

namespace texts {

namespace {

// Labels that show numbers and a few fixed signs: prices, counts, "+ 20 × 10" on the win
// panel, "/120" star totals, negative card values, the "00:59:30" clock and "+5" bonuses.
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kJpNumberSigns = " +-×:/";
constexpr std::string_view kCardNumberSigns = "-/";
constexpr std::string_view kClockSigns = ":+";
// Fixed labels drawn in "jp.ttf" in every language: the new-best mark, the coin counter of the
// store, and the collect question as the screen first builds it (with a full-width "？").
constexpr std::string_view kJpFixed[] = {"new", ": ", "Collect All 3 Stars？"};

class Collector {
 public:
  void add(std::string_view font, std::string_view text) {
    std::u32string& set = sets_[std::string(font)];
    const auto decoded = decodeUtf8(text);
    if (!decoded) return;  // the tables are checked to be UTF-8 by the tests
    for (char32_t c : *decoded) {
      if (c != U'\n') set.push_back(c);
    }
  }

  std::vector<FontCharacters> finish(const std::vector<std::string_view>& order) {
    std::vector<FontCharacters> out;
    for (std::string_view font : order) {
      std::u32string set = sets_[std::string(font)];
      std::sort(set.begin(), set.end());
      set.erase(std::unique(set.begin(), set.end()), set.end());
      out.push_back({font, std::move(set)});
    }
    return out;
  }

 private:
  std::map<std::string, std::u32string> sets_;
};

constexpr UiText kAllUiTexts[] = {
    UiText::CoinLine,        UiText::MoreTimeTitle,   UiText::MoreTimeVideo,  UiText::Skip,
    UiText::DailyTitle,      UiText::DailyDouble,     UiText::CollectQuestion, UiText::CollectVideo,
    UiText::ShopBackgrounds, UiText::ShopCards,       UiText::TimeLevelClear, UiText::TimeBestClear,
    UiText::TimeRank,
};

}  // namespace

std::vector<FontCharacters> fontCharacters() {
  Collector c;
  // The long texts and labels of each language, in the language's font.
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    const std::string_view font = resources(lang).font;
    for (int k = 1; k <= kDescriptionsPerTable; ++k) c.add(font, description(lang, k));
    for (int level = 1; level <= kLevelCount; ++level) c.add(font, fact(lang, level));
    for (UiText which : kAllUiTexts) c.add(font, uiText(lang, which).text);
    for (int rank = 0; rank < kRankCount; ++rank) c.add(font, rankPraise(lang, rank).text);
    c.add(resources(lang).creditsFont, resources(lang).credits);
    c.add(font, kDigits);
    // The step label is drawn in "jp.ttf" whatever the language.
    if (const auto prefix = stepPrefix(lang)) c.add("jp.ttf", *prefix);
  }
  c.add("jp.ttf", rankPraise(-1, 0).text);  // "Great!" for an unknown language
  c.add("jp.ttf", kJpNumberSigns);
  for (std::string_view text : kJpFixed) c.add("jp.ttf", text);
  // The tips page label is first built in the credits font with the first description.
  c.add("Nanami-ExtraLight.otf", description(kEnglish, kBasicRule));
  c.add("Nanami-Thin.otf", kDigits);
  c.add("Nanami-Thin.otf", kCardNumberSigns);
  c.add("time.ttf", kDigits);
  c.add("time.ttf", kClockSigns);
  return c.finish({"jp.ttf", "cn.ttf", "cntw.ttf", "Nanami-Thin.otf", "Nanami-ExtraLight.otf",
                   "time.ttf"});
}

}  // namespace texts

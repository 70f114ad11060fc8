#pragma once
// The long texts: 17 descriptions and 160 level facts in each of the three long-text tables
// (English, Chinese, Japanese; see Language.h for which language reads which table).
//
// The tables are compiled in and never change. Every lookup outside the tables returns an empty
// text rather than reading past them.

#include <string_view>

namespace texts {

inline constexpr int kDescriptionsPerTable = 17;
inline constexpr int kDescriptionEntries = 51;  // 17 per table, entry k + 17 x table
inline constexpr int kLevelCount = 160;
inline constexpr int kFactEntries = 480;  // 160 per table, entry level + 160 x table

// What each description explains; the tip pages show them in this order.
enum Description : int {
  kBasicRule = 1,
  kBlockCard,
  kLockedCard,
  kFunctionCard,
  kDeletionCard,
  kColorCard,
  kTinterCard,
  kColorArea,
  kCountdownCard,
  kExtraCard,
  kOneSideChannel,
  kRotationChannel,
  kOperatorExchangeMode,
  kCardMoveMode,
  kSelectorCard,
  kCoinRule,
  kFactDisclaimer,
};

// Description k (1..17) in the language's table.
std::string_view description(int lang, int k);
// Entry 1..51 of the whole description table.
std::string_view descriptionEntry(int entry);

// The fact shown on the win panel of a level (1..160) in the language's table. The fact of the
// last level is the closing message.
std::string_view fact(int lang, int level);
// Entry 1..480 of the whole fact table.
std::string_view factEntry(int entry);

}  // namespace texts

/*
 * Tells how a plain key name is kept by looking it up in a table of fixed names, then trying the
 * patterns of names built from a level or an item number. The answer joins the store kind, an
 * optional offset code and the inclusive range of the number before coding. settingsJson uses it
 * to choose between printing a number and a string, so a saved integer under an enciphered name
 * that is unknown here comes out as quoted, undecoded text.
 */
#include "shell/settings/KeyCatalog.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "shell/settings/SavedKeys.h"

namespace settings {
namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kLevels = 160;

// The counts whose coded form still fits an int.
KeyInfo coded(const OffsetCode& code) {
  // Division truncates toward zero: the smallest and largest counts whose coded form fits.
  const std::int64_t lo = (std::int64_t{kIntMin} - code.offset) / code.multiple;
  // For kHintsCode, (2147483647 - 48611) / 13 gives 165187310, which encodes to 2147483641; one
  // count more would pass the int limit. The 64-bit type keeps the subtraction for lo from
  // overflowing.
  const std::int64_t hi = (std::int64_t{kIntMax} - code.offset) / code.multiple;
  // With multiple 1 and offset 3461, lo falls below the int range, so it is clamped before the
  // cast. The result keeps the address of the code, which must therefore outlive every copy, as
  // the constants in OffsetCoding.h do.
  return {KeyStore::EncipheredInt, &code, static_cast<int>(std::max<std::int64_t>(lo, kIntMin)),
          static_cast<int>(std::min<std::int64_t>(hi, kIntMax))};
}

KeyInfo plainBool() { return {KeyStore::PlainBool, nullptr, 0, 1}; }
KeyInfo plainInt(int min, int max) { return {KeyStore::PlainInt, nullptr, min, max}; }
KeyInfo enciphered() { return {KeyStore::EncipheredInt, nullptr, kIntMin, kIntMax}; }

struct Fixed {
  std::string_view name;
  KeyInfo info;
};

const std::vector<Fixed>& fixedKeys() {
  using namespace keys;
  static const std::vector<Fixed> table{
      {kVol, plainBool()},
      {kSetLang, plainInt(0, 4)},
      {kXY, plainInt(0, 5)},
      {kClearLevel, plainInt(0, kLevels)},
      {kIsStart, plainBool()},
      {kFirst40Win, plainBool()},
      {kFirst80Win, plainBool()},
      {kFirst120Win, plainBool()},
      {kIsFirst16Tip, plainBool()},
      {kFirstGame, enciphered()},
      {kStoppedGame, enciphered()},
      {kHintss, coded(kHintsCode)},
      {kIQ, enciphered()},
      {kGamePlay, enciphered()},
      {kIsYindaoOver, enciphered()},
      {kFirstYindao1, enciphered()},
      {kFirstYindao2, enciphered()},
      {kFirstYindao3, enciphered()},
      {kFirstYindao4, enciphered()},
      {kIsAddHintShowed, enciphered()},
      {kIsFirstClickRewardAds, enciphered()},
      {k9Coins, enciphered()},
      {kBestN, enciphered()},
      {kLianxuDaily, coded(kDailyStreakCode)},
      {kCheater, coded(kCheaterCode)},
      {kTYear, enciphered()},
      {kTMon, enciphered()},
      {kTDay, enciphered()},
      {kLYear, enciphered()},
      {kLMon, enciphered()},
      {kLDay, enciphered()},
      {kSystemUptime, enciphered()},
      {kIsZsOpened, enciphered()},
      {kZsNowUsed, coded(kDecorationCode)},
      {kZsCardUsed, coded(kDecorationCode)},
      {kTomorrow, {KeyStore::EncipheredText, nullptr, 0, 0}},
  };
  return table;
}

// The number `text` spells in plain decimal (no sign, no leading zero), if it does.
std::optional<int> plainNumber(std::string_view text) {
  // Nine digits at most keep the value under the int limit, and refusing a leading zero leaves one
  // spelling per level: "7" matches, "07" does not.
  if (text.empty() || text.size() > 9 || (text.size() > 1 && text.front() == '0')) return {};
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

// `name` is `prefix` + a level number 1..160 + `suffix`.
std::optional<int> levelIn(std::string_view name, std::string_view prefix,
                           std::string_view suffix = {}) {
  // The first test demands at least one character between prefix and suffix, so "FIRSTCOINGET" is
  // refused and the length passed to substr cannot wrap.
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(suffix)) {
    return {};
  }
  const auto level =
      plainNumber(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
  if (!level || *level < 1 || *level > kLevels) return {};
  return level;
}

bool isDecorationKey(std::string_view name) {
  // "ZSMENU" + category 01 or 02 + two item digits.
  if (name.size() != 10 || !name.starts_with("ZSMENU0")) return false;
  return (name[7] == '1' || name[7] == '2') && name[8] >= '0' && name[8] <= '9' &&
         name[9] >= '0' && name[9] <= '9';
}

}  // namespace

std::optional<KeyInfo> describeKey(std::string_view name) {
  if (name.empty()) return {};
  for (const Fixed& k : fixedKeys()) {
    if (k.name == name) return k.info;
  }
  if (levelIn(name, "LEVELSTARS")) return plainInt(0, 3);
  if (levelIn(name, "ISGOTCOINLEVEL")) return enciphered();
  // Only multiples of 20 are keys here: "FIRST40COINGET" is described, "FIRST30COINGET" is not.
  if (const auto level = levelIn(name, "FIRST", "COINGET"); level && *level % 20 == 0) {
    return enciphered();
  }
  // Accepts 1, 11, 21 and so on up to 141; 151 ends in 1 too but is above the limit.
  if (const auto level = levelIn(name, "ISFIRST"); level && *level % 10 == 1 && *level <= 141) {
    return plainBool();
  }
  if (isDecorationKey(name)) return coded(kDecorationCode);
  return {};
}

}  // namespace settings

/*
 * Builds the share messages as UTF-8 strings, one wording per language number, with English as the
 * fallback for 1 and for unknown numbers. The time-mode text puts the counter into the middle of
 * its sentence.
 */
#include "host/ShareTexts.h"

namespace host {

std::string shareText(int lang) {
  switch (lang) {
    case 2: return "Qarnel：滑动卡片，用加减乘除把它们合在一起，算出目标数字。你能通过全部160关吗？";
    case 3: return "Qarnel：カードをスライドして四則演算で合わせ、目標の数字を作ろう。全160ステージをクリアできるかな？";
    case 4: return "Qarnel：滑動卡片，用加減乘除把它們合在一起，算出目標數字。你能通過全部160關嗎？";
    default:
      return "Qarnel: slide the cards, combine them with + - x / and make the Goal Number. "
             "Can you clear all 160 levels?";
  }
}

std::string timeModeShareText(int counter, int lang) {
  const std::string n = std::to_string(counter);
  std::string text;
  switch (lang) {
    case 2:
      text.append("我在Qarnel的限时模式里解开了").append(n).append("道题，你能超过我吗？");
      break;
    case 3:
      text.append("Qarnelのタイムモードで").append(n).append("問解いたよ。超えられるかな？");
      break;
    case 4:
      text.append("我在Qarnel的限時模式裡解開了").append(n).append("道題，你能超過我嗎？");
      break;
    default:
      // Only English needs a singular: 1 gives "1 puzzle", 0 and 2 give "0 puzzles" and "2
      // puzzles".
      text.append("I solved ").append(n).append(counter == 1 ? " puzzle" : " puzzles");
      text.append(" in Qarnel's Time Mode. Can you beat me?");
  }
  return text;
}

}  // namespace host

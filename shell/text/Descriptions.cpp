/*
 * Holds the tip descriptions of the three long-text tables in one flat constant array and looks
 * them up by number. description() turns a language and a position into an entry number, and
 * descriptionEntry() turns that number into an array index. Row order alone ties a number to its
 * text: the numbers before the rows are comments the compiler does not check, and the tables must
 * stand in the order of LongTextTable. Nothing changes after compilation, so the lookups can be
 * called in any order.
 */
#include "shell/text/Language.h"
#include "shell/text/LongTexts.h"

#include <array>

namespace texts {

namespace {

// Entry numbers are the comments; the three tables follow one another. In English entry 9 ten
// spaces stand before the line break, and the title of Japanese entry 13 is joined by no-break
// spaces.
constexpr std::array<std::string_view, kDescriptionEntries> kDescriptions{{
    // English
    /*  1 */ "Move a Number Card or make a calculation by swiping screen.\nFinally make the Number Card equal the Goal Number above.",
    /*  2 */ "Block Card cannot be moved or calculated.",
    /*  3 */ "Locked Card can be calculated but cannot be moved.",
    /*  4 */ "Function Card cannot be moved, but will calculate the Number Card that moves to it.\n*Can use no Function Card.",
    /*  5 */ "Deletion Card will delete the Number Card that moves to it.",
    /*  6 */ "Color Card can only be calculated by a Color Card has the same color.\n*After calculation the color will back to white.",
    /*  7 */ "Tinter Card will tint the Number Card to its color.",
    /*  8 */ "Color Area\nA Color Card can move into the Color Area with same color, but once moves in the Color Card can only be moved or calculated in the Color Area.\n*White Number Card has no limit.",
    /*  9 */ "Countdown Card cannot be moved or calculated before the countdown number turns to zero.          \nOne movement one countdown.",
    /* 10 */ "Extra Card\nGame can only be started by moving the Extra Card to a blank place.",
    /* 11 */ "One-Side Channel\nCard in One-Side Channel can only be moved in one side.",
    /* 12 */ "Rotation Channel\nCard in Rotation Channel can only be moved in one side.\nAfter a movement the Channel will change its direction.",
    /* 13 */ "Operator Exchange Mode\nIn this mode you must exchange and can only exchange operators once.\nAfter exchange game starts.",
    /* 14 */ "Card Move Mode\nIn this mode, you must move and can only move the card to any blank place once (not exchange).\nAfter movement game starts.",
    /* 15 */ "Selector Card\nTouch the Selector Card there will come out Number Cards and Function Cards that can be selected.Choose one and touch then the Selector Card will turn to the card selected.\nAfter selection game starts.",
    /* 16 */ "Earn 10 coins reward when you get 3 stars in each level for the first time.\n*Earn 30 coins reward when the level is a multiple of 5.",
    /* 17 */ "All 'Interesting Facts' are extracted from the Internet, this Game 'Qarnel' is not responsible for its authenticity and accuracy.",
    // Simplified Chinese
    /*  1 */ "通过滑动屏幕来移动数字卡片或者进行卡片运算,最终让数字卡片等于上方的目标数字。",
    /*  2 */ "砖块卡无法移动或者运算。",
    /*  3 */ "上锁卡可以进行计算,但是无法移动。",
    /*  4 */ "功能卡无法移动,但是会让移动过来的数字卡片进行相应的运算。\n*可以不使用功能卡片",
    /*  5 */ "消除卡会消除移动过来的数字卡片。",
    /*  6 */ "颜色卡只能跟相同颜色的颜色卡进行计算。\n*计算完成后会卡片颜色会变回白色",
    /*  7 */ "染色卡会将数字卡片染成对应颜色。",
    /*  8 */ "颜色卡可以移动到的颜色区域,一旦进去只能在颜色区域内进行移动和运算。\n*白色数字卡片没有任何限制",
    /*  9 */ "倒计时卡在右上角的数字变成零之前与砖块卡一样无法移动和计算。\n*每走一步右上角的数字减一",
    /* 10 */ "额外卡\n必须将额外卡移动到九宫格的空白位置才能开始游戏。",
    /* 11 */ "单侧通道\n在单侧通道中的卡片只能进行单侧移动。",
    /* 12 */ "旋转通道\n在旋转通道中的卡片只能进行单侧移动,移动完成之后通道将会改变方向。",
    /* 13 */ "运算交换模式\n在此模式下必须交换并且只能交换运算符号一次。\n交换完毕后游戏开始。",
    /* 14 */ "卡片移动模式\n在此模式下必须移动并且只能移动一次卡片到任意空白的位置(不是交换)。\n移动完毕后游戏开始。",
    /* 15 */ "选择卡\n点击选择卡之后会弹出数字卡和功能卡,再次点击弹出的某一张卡片会将选择卡指定为被选择的卡片,选择完毕后游戏开始。",
    /* 16 */ "每一关第一次以3颗星过关时都会获得10个金币的奖励。\n*关卡为5的倍数时将获得30个金币的奖励。",
    /* 17 */ "所有的「冷知识」均摘录自互联网,此游戏「Qarnel」不对其真实性和准确性负责。",
    // Japanese
    /*  1 */ "上の目標の数字になるように、ナンバーカードをスライドさせながら動かして計算してください。",
    /*  2 */ "ブロックカードは移動できません\nもちろん計算に使うこともできません。",
    /*  3 */ "ロックカードは移動できないが、計算に使うことができます。",
    /*  4 */ "関数カードは移動できないが、移動してきたナンバーカードと計算に使うことができます。\n*ただし、関数カードを使わなくてもよい",
    /*  5 */ "削除カードは移動してきたナンバーカードを削除することができます。",
    /*  6 */ "カラーカードは同じ色のカラーカードとしか計算することができません。\n*一度計算に使われたら色は白に戻り、通常のナンバーカードに戻ります",
    /*  7 */ "ブラシカードはナンバーカードを染めます。",
    /*  8 */ "カラーカードは同色のカラーエリアに移動できるが、一度入ればカラーエリアの中でしか移動や計算をすることができません。ただし、計算によって*白のナンバーカードに戻れば、また再びカラーエリアから出ることができます。\n*白のナンバーカードにはエリア制限がありません",
    /*  9 */ "カウントダウンカードはカードの右上のカウントがゼロになるまで移動や計算をすることができません。その他のカードを移動させる度にカウントが減り、ゼロになれば使用できます。",
    /* 10 */ "場外カード\n場外カードを空いてるマスに填めることでゲームがスタートします。",
    /* 11 */ "制限通路\n縦や横に固定されたマスではその方向にしかカードは移動できません。",
    /* 12 */ "回転通路\n回転通路にあるカードはその時制限された方向にしか移動することができません。\nただし、カード移動があるたびに回転します。",
    /* 13 */ "オペレーター\u00A0エクスチェンジ\u00A0モード\nこのモードでは、オペレーター(演算の符号)の交換が必要であり、かつ一回しか交換することができません。\n交換後にゲームがスタートします。",
    /* 14 */ "カード移動モード\nこのモードでは、カードを空いてるマスに移動する必要があり、かつ一回しか移動することができません(交換ではありません)。\n移動後にゲームがスタートします。",
    /* 15 */ "セレクトカード\n一度セレクトカードをタップすると、上部にナンバーカードや関数カード等の機能カードが出てきます。その中からお好きなカードを１つ選んでタップすると、セレクトカードがそれに変わります。\n選択後にゲームがスタートします。",
    /* 16 */ "全てのレベルにおいて、1回目で3つ星でクリアする毎に、コインを10枚獲得できます。\n*また5の倍数のレベルでは30枚獲得できます。",
    /* 17 */ "すべての「豆知識」はインターネットから引用しているため、このアプリ「Qarnel」はその信頼性と正確さについては一切責任負いません。",
}};

}  // namespace

// Entries count from 1 through the whole array: 1 to 17 are English, 18 to 34 Chinese and 35 to 51
// Japanese. The view points into a string literal, so it stays valid for the whole run. A row
// dropped from the array would still compile, because std::array fills the missing end with empty
// views: the later texts would each move up by one and entry 51 would come back empty.
std::string_view descriptionEntry(int entry) {
  // The default view has size 0 and a null data(), so check for empty before handing data() to
  // code that expects a C string.
  if (entry < 1 || entry > kDescriptionEntries) return {};
  // The cast must follow the range check, since a negative entry turned into std::size_t would
  // become a huge index. Entry 51 reads index 50, the last row.
  return kDescriptions[static_cast<std::size_t>(entry - 1)];
}

// Accepts any lang, because longTextTable() turns every value into a table from 0 to 2. Both
// Chinese languages therefore get the same text for the same k.
std::string_view description(int lang, int k) {
  // descriptionEntry() cannot catch a k that is too large for one table: 18 in English would
  // become entry 18, which is the first Chinese description. So k is held to a single table here.
  if (k < 1 || k > kDescriptionsPerTable) return {};
  // Japanese with k = 3 gives 3 + 17 * 2 = 37, which is index 36, the Japanese locked card text.
  // The largest sum is 17 + 34 = 51.
  return descriptionEntry(k + kDescriptionsPerTable * longTextTable(lang));
}

}  // namespace texts

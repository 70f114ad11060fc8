#include "shell/hud/StartImages.h"

#include "shell/text/Language.h"

namespace startimages {

std::vector<std::string> firstStartImages(int lang) {
  const texts::LanguageResources& res = texts::resources(lang);
  std::vector<std::string> images = {
      // The time-mode result pictures and the background.
      "timemodewin.png", "rateb.png", "ratea.png", "rates.png", "ratess.png", "ratesss.png",
      "ratex.png", "backc.png"};
  // The logo.
  for (int k = 1; k <= res.logoPieces; ++k) images.push_back(texts::logoPieceImage(lang, k));
  const std::string_view rest[] = {
      // The menu bar, the level HUD, the goal.
      "menulb.png", "menurb.png", "menul1b.png", "tmmenu.png", "menul2b.png", "menul3b.png",
      "menul4b.png", "menul5b.png", "menum11.png", "menumb.png", "m1.png", "levelnum.png",
      "iqnum.png", "coin1.png", "jia.png", "jian.png", "chen.png", "chu.png", "goalnum.png",
      // The title buttons.
      "menubuttonb.png", res.easy, res.normal, res.hard, res.ultra, res.classic, res.time,
      // Level select.
      "star1.png", "menu4.png", "menustar0.png", "menu5.png", "left.png", "right.png",
      // The HUD buttons, the white sheet, the hint and win panels.
      "home.png", "undo.png", "regame.png", "hint.png", "whiteb.png", "hintb1.png", "tmhint.png",
      "closehint.png", "hintvideo50.png", "win.png",
      // The daily bonus panel.
      "dailybanner.png", "daily1.png", "daily2.png", "daily3.png", "daily4.png", "daily5.png",
      "collectdaily.png"};
  for (std::string_view name : rest) images.emplace_back(name);
  return images;
}

}  // namespace startimages

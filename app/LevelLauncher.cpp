#include "app/LevelLauncher.h"

#include <charconv>

#include "app/LevelHud.h"
#include "app/MainScene.h"
#include "engine/actions/Actions.h"
#include "levels/ScreenValue.h"
#include "levels/table/LevelTable.h"

namespace levellauncher {
namespace {

bool parseInt(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::string parseLevel(std::string_view value, Request& request) {
  int n = 0;
  if (!parseInt(value, n) || levels::findLevel(n) == nullptr) {
    std::string message("--level wants a level from 1 to 160, not '");
    message.append(value).append("'");
    return message;
  }
  request.level = n;
  return {};
}

std::string parseHint(std::string_view value, Request& request) {
  int mode = 0;
  if (!parseInt(value, mode) || mode < 1 || mode > 3) {
    std::string message("--hint wants 1, 2 or 3, not '");
    message.append(value).append("'");
    return message;
  }
  request.hintMode = mode;
  return {};
}

void open(MainScene& scene, const Request& request) {
  const levels::LevelRecord* record = levels::findLevel(request.level);
  if (record == nullptr) return;
  scene.flow.screen = screenvalue::kInLevel;
  scene.board.level = request.level;
  scene.board.step = 0;
  scene.clearlogo(1);  // the level opens at once: no title logo over it
  scene.calllevel(request.level);
  scene.savea(0);

  levelhud::show(scene, record->goal);
  scene.showarr();

  if (request.hintMode == 0) return;
  // As a bought hint: the first arrow at once (in mode 1 the only one), and the level's
  // start-up action done for the player 0.5 s later.
  scene.hint.display = true;
  scene.hint.mode = 3;
  scene.checkhint();
  scene.hint.mode = request.hintMode;
  MainScene* target = &scene;
  scene.runAction(qe::Sequence::create(qe::DelayTime::create(0.5f),
                                       qe::CallFunc::create([target] { target->performstartup(); })));
}

}  // namespace levellauncher

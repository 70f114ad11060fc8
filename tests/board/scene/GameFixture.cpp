/*
 * Runs the whole game without a display for the board tests. The fixture writes a folder of image
 * headers, starts the headless runner on it, and launches the application only once its settings
 * store is in place. Tests then lay out a board and drive it with strokes or direct scene calls.
 * The runner needs the folder and the director holds a pointer to the store, so the order of
 * construction and teardown matters.
 */
#include "tests/board/scene/GameFixture.h"

#include <fstream>

#include <unistd.h>

#include "board/CardSprite.h"
#include "engine/Director.h"
#include "shell/settings/SavedKeys.h"

namespace boardtest {
namespace {

// Writes 29 bytes: the signature, the IHDR chunk's length and type, then its 13 data bytes. No
// checksum or pixel data follows, so a full PNG decoder would reject the file.
void writePngHeader(const std::filesystem::path& file, int w, int h) {
  std::ofstream out(file, std::ios::binary);
  const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  out.write(reinterpret_cast<const char*>(sig), 8);
  const unsigned char ihdr[8] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  out.write(reinterpret_cast<const char*>(ihdr), 8);
  // PNG stores sizes with the high byte first: a width of 200 becomes 0, 0, 0, 200.
  const unsigned char size[8] = {static_cast<unsigned char>(w >> 24), static_cast<unsigned char>(w >> 16),
                                 static_cast<unsigned char>(w >> 8),  static_cast<unsigned char>(w),
                                 static_cast<unsigned char>(h >> 24), static_cast<unsigned char>(h >> 16),
                                 static_cast<unsigned char>(h >> 8),  static_cast<unsigned char>(h)};
  out.write(reinterpret_cast<const char*>(size), 8);
  const unsigned char rest[5] = {8, 6, 0, 0, 0};
  out.write(reinterpret_cast<const char*>(rest), 5);
}

qe::HeadlessBackend::Config configFor(qe::Size frame, const std::filesystem::path& images) {
  qe::HeadlessBackend::Config config;
  config.frameSize = frame;
  config.resourceFolders = {images};
  return config;
}

}  // namespace

ImageFolder::ImageFolder(const std::vector<std::string>& names) {
  static unsigned counter = 0;
  // The process id and the counter together keep folders apart, both between objects in one run
  // and between test processes running at once.
  path_ = std::filesystem::temp_directory_path() /
          ("qarnel-board-images-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  // A folder left by an earlier process with the same id would otherwise keep its old images.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
  for (const std::string& name : names) writePngHeader(path_ / name, 200, 200);
}

ImageFolder::~ImageFolder() {
  // With an error code, remove_all reports failure without throwing a filesystem error; an
  // exception leaving this destructor would end the test process.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void ImageFolder::remove(const std::string& name) const { std::filesystem::remove(path_ / name); }

std::vector<std::string> boardImages() {
  std::vector<std::string> names = {
      "cardb1.png",  "cardb2.png",  "cardb3.png",   "cardb5.png",   "cardb6.png",  "cardb7.png",
      "cardb8.png",  "cardb9.png",  "cardb10.png",  "cardb11.png",  "cardb12.png", "cardb15.png",
      "cardb16.png", "cardb17.png", "cardb20.png",  "cardb25.png",  "cardb26.png", "cardb27.png",
      "cardb99.png", "bgfx1.png",   "bgfx2.png",    "bggear.png",   "countdown1.png",
      "countdown2.png", "countdown3.png", "locksprite.png", "m1.png", "zscard00.png", "0203.png",
      "backc.png",   "goalnum.png", "jia.png",      "jian.png",     "chen.png",    "chu.png",
      "home.png",    "undo.png",    "regame.png",   "hint.png",     "moveup.png",  "movedown.png",
      "moveleft.png", "moveright.png"};
  return names;
}

// images_ is declared before runner, so the folder is already filled when configFor takes its
// path.
GameTest::GameTest(qe::Size frame, std::vector<std::string> images)
    : images_(images), runner(configFor(frame, images_.path())) {
  auto memory = std::make_unique<qe::MemoryMedium>();
  // Taken before the move, which leaves memory null.
  medium = memory.get();
  store = std::make_unique<qe::SettingsStore>(std::move(memory));
  runner.director().setSettingsStore(store.get());
  // A player who has seen every tip page, so none opens over the boards laid out here (nor the
  // notice on fact texts at the first win, which holds the swipes until it is closed).
  for (int level = 1; level <= 141; level += 10) store->setBool(settings::keys::tipShownKey(level), true);
  store->setBool(settings::keys::kIsFirst16Tip, true);
  runner.launch(app);
  scene = MainScene::getMain();
  runner.runFrames(1);
}

// Members are destroyed in reverse order, store before runner, so the director has to drop its
// pointer first.
GameTest::~GameTest() { runner.director().setSettingsStore(nullptr); }

void GameTest::layOut(const rules::Board& b, int goal, int level) {
  scene->board.level = level;
  scene->setBoard(b, goal);
  scene->board.step = 0;
  scene->savea(0);
  scene->showarr();
  runner.advance(0.5);
}

void GameTest::stroke(float dx, float dy) {
  const qe::Vec2 from = scene->cellCentre(1, 1);
  runner.stroke(from, from + qe::Vec2(dx, dy), 2);
}

// Positive y points up, so 1 strokes by +200 in y; a number outside 1 to 4 makes no stroke.
void GameTest::swipe(int direction) {
  switch (direction) {
    case 1: stroke(0, 200); break;
    case 2: stroke(0, -200); break;
    case 3: stroke(-200, 0); break;
    case 4: stroke(200, 0); break;
    default: break;
  }
}

bool GameTest::inPlay() const { return store->getBool(settings::keys::kIsStart); }

void GameTest::setMuted(bool muted) { store->setBool(settings::keys::kVol, muted); }

// A value of 0 leaves a gap: (0, 5, 0, 3) puts 5 in column 0 and 3 in column 2 of the bottom row.
rules::Board boardWithRow(int row, int a, int b, int c) {
  rules::Board board(3, 3);
  const int values[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) board.card(i, row).setNumber(values[i]);
  return board;
}

}  // namespace boardtest

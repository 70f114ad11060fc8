#pragma once
// The whole game on the headless engine: the application delegate launched on a settings
// store in memory, MainScene built by it, and a folder of stand-in images so every texture
// the board names resolves (its pixel size is all the headless backend reads).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/MainScene.h"
#include "board/rules/Board.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/store/MemoryMedium.h"
#include "engine/store/SettingsStore.h"

namespace boardtest {

// A folder holding a tiny PNG header under each name; removed with the object.
class ImageFolder {
 public:
  explicit ImageFolder(const std::vector<std::string>& names);
  ~ImageFolder();
  const std::filesystem::path& path() const { return path_; }
  void remove(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// Every image the board, the HUD and the sample board load.
std::vector<std::string> boardImages();

class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(qe::Size frame = {1080, 1920},
                    std::vector<std::string> images = boardImages());
  ~GameTest() override;

  // Lays a board out as a builder does (step 0 saved) and shows it; the entrance has ended
  // when this returns.
  void layOut(const rules::Board& b, int goal, int level = 1);
  // A stroke across the middle of the board by (dx, dy) design units.
  void stroke(float dx, float dy);
  void swipe(int direction);  // 1 up, 2 down, 3 left, 4 right, by 200 units
  bool inPlay() const;        // "ISSTART"
  void setMuted(bool muted);  // "VOL"

  CardSprite& card(int column, int row) const { return scene->cardAt(column, row); }

  ImageFolder images_;
  qe::HeadlessRunner runner;
  qe::MemoryMedium* medium = nullptr;
  std::unique_ptr<qe::SettingsStore> store;
  AppDelegate app;
  MainScene* scene = nullptr;
};

// A row of a 3 x 3 board from its notation: "5 . 3" (left to right), row 0 at the bottom.
rules::Board boardWithRow(int row, int a, int b, int c);

}  // namespace boardtest

// `qarnel --screenshot` runs the real command with no display and reads back its PNG.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class QarnelScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("qarnel-shot-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // Runs qarnel with no display and no sound device; returns its exit code.
  int run(const std::string& args) const {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy '" +
                                std::string(QARNEL_EXE) + "' --data-dir '" + folder_.string() +
                                "' " + args + " >'" + (folder_ / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path folder_;
};

TEST_F(QarnelScreenshot, SavesTheEmulatedFrameAtTheGivenTime) {
  const auto png = folder_ / "tall.png";
  ASSERT_EQ(run("--frame 1080x2340 --screenshot '" + png.string() + "' --at 0.5"), 0);
  SDL_Surface* shot = IMG_Load(png.string().c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 1080);
  EXPECT_EQ(shot->h, 2340);
  // Something was drawn: the middle of the screen is not the black of an empty frame.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ABGR8888, 0);
  const auto* p = static_cast<const Uint8*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch +
                  (rgba->w / 2) * 4;
  EXPECT_GT(p[0] + p[1] + p[2], 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
}

TEST_F(QarnelScreenshot, AScreenshotThatCannotBeSavedFailsTheCommand) {
  EXPECT_EQ(run("--screenshot '" + (folder_ / "missing" / "x.png").string() + "' --at 0"), 1);
}

std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(QarnelScreenshot, WithNoLevelAskedTheGameOpensTheFirstLevel) {
  // The virtual clock makes each screenshot exact, so equal screens give equal files.
  const auto plain = folder_ / "plain.png";
  const auto first = folder_ / "first.png";
  const auto demo = folder_ / "demo.png";
  // Each run starts on a fresh data folder: the first tip page is shown once per player.
  ASSERT_EQ(run("--screenshot '" + plain.string() + "' --at 2"), 0);
  std::filesystem::remove_all(folder_ / "settings");
  ASSERT_EQ(run("--level 1 --screenshot '" + first.string() + "' --at 2"), 0);
  std::filesystem::remove_all(folder_ / "settings");
  ASSERT_EQ(run("--demo --screenshot '" + demo.string() + "' --at 2"), 0);
  EXPECT_EQ(fileBytes(plain), fileBytes(first));
  EXPECT_NE(fileBytes(plain), fileBytes(demo));
}

TEST_F(QarnelScreenshot, BadOptionsExitWith2) {
  EXPECT_EQ(run("--frame 1080by1920"), 2);
  EXPECT_EQ(run("--at 1"), 2);
}

}  // namespace

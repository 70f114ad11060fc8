// `qarnel --screenshot` runs the real command with no display and reads back its PNG.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/store/SettingsStore.h"
#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/SavedKeys.h"
#include "tests/app/desktop/CommandFolder.h"

namespace {

class QarnelScreenshot : public desktoptest::CommandFolder {
 protected:
  QarnelScreenshot() : CommandFolder("qarnel-shot-") {}

  // Runs qarnel with no display and no sound device; returns its exit code.
  int run(const std::string& args) const {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy '" +
                                std::string(QARNEL_EXE) + "' --data-dir '" + folder_.string() +
                                "' " + args + " >'" + (folder_ / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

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

// The file named on the command line comes back in the messages escaped: no terminal control.
TEST_F(QarnelScreenshot, TheFailedFileIsNamedEscaped) {
  EXPECT_EQ(run("--screenshot '" + (folder_ / "missing" / "\x1b[2J.png").string() + "' --at 0"), 1);
  const std::string out = fileBytes(folder_ / "out.txt");
  EXPECT_EQ(out.find('\x1b'), std::string::npos) << out;
  EXPECT_NE(out.find("could not save the screenshot '" + (folder_ / "missing").string() +
                     "/\\u001B[2J.png'"),
            std::string::npos)
      << out;
}

TEST_F(QarnelScreenshot, WithNoLevelAskedTheGameOpensTheTitleScreen) {
  // The virtual clock makes each screenshot exact, so equal screens give equal files.
  const auto plain = folder_ / "plain.png";
  const auto again = folder_ / "again.png";
  const auto first = folder_ / "first.png";
  const auto demo = folder_ / "demo.png";
  // Each run starts on a fresh data folder: the first tip page and the day's bonus are shown
  // once per player.
  // The title's logo draws its colours at random: one seed makes both runs draw the same.
  ASSERT_EQ(run("--seed 1 --screenshot '" + plain.string() + "' --at 2"), 0);
  std::filesystem::remove_all(folder_ / "settings");
  ASSERT_EQ(run("--seed 1 --screenshot '" + again.string() + "' --at 2"), 0);
  std::filesystem::remove_all(folder_ / "settings");
  ASSERT_EQ(run("--level 1 --screenshot '" + first.string() + "' --at 2"), 0);
  std::filesystem::remove_all(folder_ / "settings");
  ASSERT_EQ(run("--demo --screenshot '" + demo.string() + "' --at 2"), 0);
  EXPECT_EQ(fileBytes(plain), fileBytes(again));
  EXPECT_NE(fileBytes(plain), fileBytes(first));
  EXPECT_NE(fileBytes(plain), fileBytes(demo));
}

// --shop and --store open their panels over the main menu at start.
TEST_F(QarnelScreenshot, TheShopAndTheStoreCanBeOpenedFromTheCommand) {
  const auto plain = folder_ / "plain.png";
  const auto shop = folder_ / "shop.png";
  const auto store = folder_ / "store.png";
  ASSERT_EQ(run("--screenshot '" + plain.string() + "' --at 1"), 0);
  ASSERT_EQ(run("--shop --screenshot '" + shop.string() + "' --at 1"), 0);
  ASSERT_EQ(run("--store --screenshot '" + store.string() + "' --at 1"), 0);
  EXPECT_NE(fileBytes(plain), fileBytes(shop));
  EXPECT_NE(fileBytes(plain), fileBytes(store));
  EXPECT_NE(fileBytes(shop), fileBytes(store));
}

// The window's own show-hide-show while the renderer is made is no trip to the background: a
// run that ends (or is killed) after start still reads as running, not as stopped.
TEST_F(QarnelScreenshot, StartingIsNoTripToTheBackground) {
  ASSERT_EQ(run("--screenshot '" + (folder_ / "shot.png").string() + "' --at 0.1"), 0);
  qe::SettingsStore store(folder_ / "settings");
  EXPECT_EQ(settings::getEncipheredInt(&store, settings::keys::kStoppedGame),
            settings::keys::kGameRunning);
}

// Two games on one data folder would interleave their saves: the second one says so and stops.
TEST_F(QarnelScreenshot, ASecondGameOnTheSameDataFolderExitsWith1AndSaysWhy) {
  const int held = ::open((folder_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);  // as the first game holds it
  const auto png = folder_ / "second.png";
  EXPECT_EQ(run("--screenshot '" + png.string() + "' --at 0"), 1);
  EXPECT_FALSE(std::filesystem::exists(png));
  EXPECT_EQ(fileBytes(folder_ / "out.txt"),
            "qarnel: another game is running on the data folder " + folder_.string() +
                "; close it first, or give this one another --data-dir\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "settings"));  // nothing was saved
  ::close(held);
  EXPECT_EQ(run("--screenshot '" + png.string() + "' --at 0"), 0);  // free again
}

TEST_F(QarnelScreenshot, BadOptionsExitWith2) {
  EXPECT_EQ(run("--frame 1080by1920"), 2);
  EXPECT_EQ(run("--at 1"), 2);
}

}  // namespace

// Music and effects reach the backend by bare name with their virtual times; the headless
// capture refuses clearly and writes nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "tests/engine/EngineFixture.h"

namespace qe::test {
namespace {

namespace fs = std::filesystem;

// Owns a folder on disk for the length of one test. The name includes the running test's name, so
// two tests do not share a folder; it must be created inside a test body, because
// current_test_info() is null elsewhere.
class TempFolder {
 public:
  TempFolder() {
    path_ = fs::temp_directory_path() /
            ("qarnel-engine-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that ended before its destructor may have left files here, and the checks for missing
    // files need an empty start.
    fs::remove_all(path_);
    fs::create_directories(path_ / "sounds");
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Names the writable folder without creating it; the capture test relies on that to see whether
// anything was written.
HeadlessBackend::Config configIn(const fs::path& folder) {
  HeadlessBackend::Config c;
  c.resourceFolders = {folder};
  c.writableFolder = folder / "writable";
  return c;
}

TEST(Audio, SoundsAreRecordedAtTheirVirtualTimes) {
  TempFolder tmp;
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // runner exists. No other sound file is created, which makes popout.mp3 the missing one.
  std::ofstream(tmp.path() / "sounds" / "pop.mp3") << "x";
  HeadlessRunner runner(configIn(tmp.path()));
  auto scene = Scene::create();
  runner.runWithScene(scene);
  AudioEngine& audio = runner.director().getAudioEngine();

  // Set before the music starts, so the music's own record must already carry 0.5.
  audio.setBackgroundMusicVolume(0.5f);
  audio.playBackgroundMusic("game1.mp3", true);
  scene->runAction(Sequence::create(
      {DelayTime::create(0.5f), CallFunc::create([&audio] { audio.playEffect("pop.mp3"); })}));
  // One second is 60 frames; the delayed effect plays on the way at 0.5, and what follows is
  // stamped 1.0.
  runner.advance(1.0);
  audio.setEffectsVolume(2.0f);  // clamped
  audio.playEffect("popout.mp3");

  const auto& sounds = runner.backend().sounds();
  ASSERT_EQ(sounds.size(), 3u);
  EXPECT_EQ(sounds[0].kind, HeadlessBackend::SoundKind::Music);
  EXPECT_EQ(sounds[0].file, "game1.mp3");
  EXPECT_TRUE(sounds[0].loop);
  EXPECT_EQ(sounds[0].volume, 0.5f);
  EXPECT_EQ(sounds[0].time, 0.0);
  EXPECT_EQ(sounds[1].file, "pop.mp3");
  EXPECT_EQ(sounds[1].time, 0.5);  // exactly frame 30
  // A found file goes to the backend as its full path; a missing one inside the first asset
  // folder, never by a bare name a same-named file in the working folder would answer.
  EXPECT_EQ(fs::path(sounds[1].path), tmp.path() / "sounds" / "pop.mp3");
  EXPECT_EQ(fs::path(sounds[2].path), tmp.path() / "popout.mp3");
  EXPECT_EQ(sounds[2].volume, 1.0f);
  EXPECT_EQ(sounds[2].time, 1.0);
  // 0.75 lies between the two effects, at 0.5 and 1.0, so the later one alone is returned.
  EXPECT_EQ(runner.effectsSince(0.75), (std::vector<std::string>{"popout.mp3"}));
  EXPECT_EQ(runner.currentMusic(), "game1.mp3");
  const auto& volumes = runner.backend().volumeChanges();
  // One entry for each of the two volume setters called above; playing a sound adds none.
  ASSERT_EQ(volumes.size(), 2u);
  EXPECT_EQ(volumes[0].kind, HeadlessBackend::SoundKind::Music);
  EXPECT_EQ(volumes[1].kind, HeadlessBackend::SoundKind::Effect);
  EXPECT_EQ(volumes[1].time, 1.0);
  EXPECT_EQ(volumes[1].volume, 1.0f);
  audio.stopBackgroundMusic();
  EXPECT_EQ(runner.backend().musicStops(), 1u);
  EXPECT_EQ(runner.currentMusic(), "");
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST(Capture, HeadlessCaptureIsUnsupportedAndWritesNoFile) {
  TempFolder tmp;
  HeadlessRunner runner(configIn(tmp.path()));
  runner.runWithScene(Scene::create());
  runner.runFrames(1);
  // Starts as Ok, a value the headless backend must not report, so the check below fails if the
  // callback never runs.
  CaptureResult seen = CaptureResult::Ok;
  fs::path where;
  // No frame runs between this call and the checks, so the callback has to be called before
  // captureScreen returns. It gets the full target path even though the capture is refused.
  const CaptureResult r = runner.director().captureScreen(
      "screenshot.png", [&](CaptureResult result, const fs::path& p) {
        seen = result;
        where = p;
      });
  EXPECT_EQ(r, CaptureResult::Unsupported);
  EXPECT_EQ(seen, CaptureResult::Unsupported);
  EXPECT_EQ(where, tmp.path() / "writable" / "screenshot.png");
  EXPECT_FALSE(fs::exists(where));
  EXPECT_FALSE(fs::exists(tmp.path() / "writable"));
  // The request does reach the backend, which counts it and refuses.
  EXPECT_EQ(runner.backend().captureCount(), 1u);
}

TEST(Capture, TheCaptureShowsTheSceneAsItStandsNow) {
  TempFolder tmp;
  HeadlessRunner runner(configIn(tmp.path()));
  auto scene = Scene::create();
  runner.runWithScene(scene);
  runner.runFrames(1);
  // Taken after a normal frame, so the difference below counts just the drawing made by the
  // capture.
  const auto before = runner.backend().framesDrawn();
  auto flash = Sprite::create("flash.png");
  // At scale 0 the sprite covers nothing, yet it must still reach the backend as one quad of width
  // 0. A later frame with a running action could show another size.
  flash->setScale(0);
  scene->addChild(flash);
  runner.director().captureScreen("screenshot.png");
  // The picture is drawn at once, before any action could move the new node.
  EXPECT_EQ(runner.backend().framesDrawn(), before + 1);
  ASSERT_EQ(runner.backend().lastFrame().size(), 1u);
  EXPECT_EQ(runner.backend().lastFrame()[0].bounds().size.width, 0);
}

}  // namespace
}  // namespace qe::test

// Sound through SDL_mixer on the dummy driver (plays into nothing), and silence when there is
// no sound device at all.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "tests/engine/sdl/SdlTestSupport.h"

namespace qe {
namespace {

// A tenth of a second of 16-bit mono silence as a WAV file.
void writeWav(const std::filesystem::path& file) {
  const std::uint32_t rate = 22050, samples = rate / 10, dataBytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  const std::string zeros(dataBytes, '\0');
  out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

class SdlAudio : public ::testing::Test {
 protected:
  std::unique_ptr<SdlBackend> make(const char* audioDriver) {
    sdltest::useHeadlessDrivers();
    if (audioDriver) {
      setenv("SDL_AUDIODRIVER", audioDriver, 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");  // SDL tries every driver it has
    }
    SdlBackendOptions o;
    o.frame = {108, 192};
    o.windowScale = 1;
    o.writableFolder = scratch_.path();
    o.log = [this](const std::string& m) { log_.push_back(m); };
    auto b = SdlBackend::create(o);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return b;
  }
  sdltest::ScratchFolder scratch_{"sdl-audio"};
  std::vector<std::string> log_;
};

TEST_F(SdlAudio, EffectsAndMusicPlayAndAMissingFileIsReportedOnce) {
  auto b = make("dummy");
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->audioAvailable());
  const std::string wav = (scratch_ / "tick.wav").string();
  writeWav(wav);
  b->preloadEffect(wav);
  b->setEffectsVolume(0.5f);
  b->playEffect(wav);
  b->setMusicVolume(0.3f);
  b->playMusic(wav, true);
  b->stopMusic();
  EXPECT_TRUE(log_.empty()) << log_.front();
  const std::string missing = (scratch_ / "gone.ogg").string();
  b->playEffect(missing);
  b->playEffect(missing);
  b->playMusic(missing, false);
  ASSERT_EQ(log_.size(), 2u);  // once as an effect, once as music
  EXPECT_NE(log_[0].find("gone.ogg"), std::string::npos);
}

TEST_F(SdlAudio, WithNoSoundDeviceTheGameRunsSilentAndSaysSoOnce) {
  auto b = make("no-such-driver");
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->audioAvailable());
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("silent"), std::string::npos);
  b->playMusic((scratch_ / "a.ogg").string(), true);
  b->playEffect((scratch_ / "b.wav").string());
  b->setMusicVolume(1);
  EXPECT_EQ(log_.size(), 1u);
}

// Standard error (the file descriptor, as C libraries write it) caught in a file.
class StderrCapture {
 public:
  explicit StderrCapture(const std::filesystem::path& file) : file_(file) {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    FILE* f = std::fopen(file.c_str(), "w");
    dup2(fileno(f), STDERR_FILENO);
    std::fclose(f);
  }
  std::string finish() {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    std::ifstream in(file_);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path file_;
  int saved_ = -1;
};

// With no sound device the sound libraries' own complaints (ALSA's configuration errors, SDL's
// log) stay out of the terminal: the player reads our one line only. A machine that has a
// device opens it and prints nothing either.
TEST_F(SdlAudio, LookingForASoundDevicePrintsNothingOfTheLibrariesOwn) {
  for (const char* driver : {"alsa", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(driver ? driver : "any driver");
    log_.clear();
    StderrCapture capture(scratch_ / "stderr.txt");
    auto b = make(driver);
    const std::string noise = capture.finish();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(noise, "");
    EXPECT_EQ(log_.size(), b->audioAvailable() ? 0u : 1u);
  }
}

}  // namespace
}  // namespace qe

// Decodes every sound with the same decoder the desktop game uses (SDL_mixer): effects start at
// once, and each tune is a whole number of MP3 frames that loops without a gap or a click.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tests/assets/AssetNames.h"

namespace fs = std::filesystem;
using namespace qarnel::assetcheck;

namespace {

constexpr int kRate = 44100;  // every sound is stored at this rate, so nothing is resampled
constexpr int kMp3Frame = 1152;

class SoundDecode : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }

  static std::vector<int16_t> decode(const std::string& name) {
    Mix_Chunk* chunk = Mix_LoadWAV((fs::path(QARNEL_TEST_ASSET_DIR) / name).c_str());
    if (!chunk) return {};
    std::vector<int16_t> samples(chunk->alen / 2);
    SDL_memcpy(samples.data(), chunk->abuf, samples.size() * 2);
    Mix_FreeChunk(chunk);
    return samples;
  }

  static std::vector<std::string> names(const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& e : readAssetList(fs::path(QARNEL_TEST_SOURCE_DIR) / "tools/assets/names.txt"))
      if (e.kind == kind)
        for (const auto& n : expand(e)) out.push_back(n);
    EXPECT_FALSE(out.empty()) << "tools/assets/names.txt lists no " << kind;
    return out;
  }

  // Samples before the first audible one: an encoder delay left in would show here.
  static std::size_t leadingQuiet(const std::vector<int16_t>& s) {
    auto it = std::find_if(s.begin(), s.end(), [](int16_t v) { return std::abs(v) > 64; });
    return static_cast<std::size_t>(it - s.begin());
  }
};

}  // namespace

TEST_F(SoundDecode, EffectsStartAtOnce) {
  for (const auto& name : names("sound")) {
    const auto s = decode(name);
    ASSERT_FALSE(s.empty()) << name << ": " << Mix_GetError();
    EXPECT_LT(leadingQuiet(s), 64u) << name << " starts late";
    EXPECT_LT(s.size(), static_cast<std::size_t>(2 * kRate)) << name << " is longer than 2 s";
  }
}

// Every sound is heard (its peak at least -20 dBFS) and none is clipped (no run of three
// samples at full scale, which is what a flattened wave top decodes to).
TEST_F(SoundDecode, SoundsAreAudibleAndNotClipped) {
  std::vector<std::string> all = names("sound");
  for (const auto& n : names("music")) all.push_back(n);
  for (const auto& name : all) {
    const auto s = decode(name);
    ASSERT_FALSE(s.empty()) << name << ": " << Mix_GetError();
    int peak = 0, run = 0, longestRun = 0;
    for (int16_t v : s) {
      const int a = std::abs(int{v});
      peak = std::max(peak, a);
      run = a >= 32767 ? run + 1 : 0;
      longestRun = std::max(longestRun, run);
    }
    EXPECT_GE(peak, 3277) << name << " is nearly silent (peak " << peak << ")";
    EXPECT_LT(longestRun, 3) << name << " is clipped";
  }
}

TEST_F(SoundDecode, TunesLoopWithoutAGapOrAClick) {
  for (const auto& name : names("music")) {
    const auto s = decode(name);
    ASSERT_GT(s.size(), static_cast<std::size_t>(10 * kRate)) << name << ": " << Mix_GetError();
    EXPECT_EQ(s.size() % kMp3Frame, 0u) << name << " has " << s.size() << " samples";
    EXPECT_LT(leadingQuiet(s), 64u) << name << " starts with a gap";
    // The step from the last sample back to the first is no larger than the steps the tune
    // takes anyway (its 99.9th percentile), so the seam cannot be heard as a click.
    std::vector<int> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    auto high = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
    std::nth_element(steps.begin(), high, steps.end());
    EXPECT_LE(std::abs(s.back() - s.front()), *high) << name << " clicks at the loop seam";
  }
}

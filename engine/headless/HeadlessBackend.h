#pragma once
// The deterministic backend used by tests: no display and no sound device. Time is virtual and
// moves in exact 1/60 s frames; every sound played, every quad drawn (per frame), every texture
// loaded and every text rendered is recorded so tests can ask what the player saw and heard.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/Backend.h"
#include "engine/headless/TextMetrics.h"

namespace qe {

class HeadlessBackend : public Backend {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr int kPlaceholderSize = 64;  // pixels of the stand-in for a missing image

  struct Config {
    Size frameSize{1080, 1920};
    // Searched for resources; empty: $QARNEL_ASSET_DIR (the built asset folder), then the
    // committed images and sounds under $QARNEL_SOURCE_DIR/assets, when those are set.
    std::vector<std::filesystem::path> resourceFolders;
    // Empty: a "qarnel-headless" folder in the system's temporary folder (not created here).
    std::filesystem::path writableFolder;
    // True: the writable folder is emptied and made the first time writableFolder() is asked
    // (most tests never write a file, and need no folder made).
    bool makeWritableFolderOnFirstUse = false;
  };

  enum class SoundKind { Music, Effect };
  struct Sound {
    SoundKind kind = SoundKind::Effect;
    std::string file;  // bare file name ("pop.mp3")
    std::string path;  // as the engine passed it
    double time = 0;   // virtual seconds
    unsigned long long frame = 0;
    float volume = 1;  // music or effects volume at that moment
    bool loop = false;
  };

  struct VolumeChange {
    SoundKind kind = SoundKind::Music;
    double time = 0;
    float volume = 1;
  };

  // Names and texts of drawn quads point into the backend's own store of every name and text
  // it was given, which lives as long as the backend: a quad stays readable after its texture
  // is released.
  struct DrawnQuad {
    TextureId texture = kNoTexture;
    std::string_view textureName;  // bare file name; empty for text
    std::string_view text;         // the text of a rendered label; empty for images
    Vec2 corners[4];          // design space: bottom-left, bottom-right, top-right, top-left
    Vec2 uv[4];               // the picture's point at each corner (a flipped one shows here)
    Color4B tint;
    bool clipped = false;     // nothing of it lies inside the clip in force
    bool onScreen = true;     // some of it lies inside the frame
    Rect bounds() const;
    Vec2 center() const;
    // Drawn so that the player can see some of it.
    bool visible() const { return onScreen && !clipped && tint.a > 0; }
  };

  struct TextRecord {
    std::string text;
    TextStyle style;
    headless::TextLayout layout;
  };

  HeadlessBackend();
  explicit HeadlessBackend(Config config);

  // --- Backend ---
  Size frameSize() const override { return config_.frameSize; }
  double now() const override;
  void waitForNextFrame(double interval) override;
  InputBatch pollInput() override;
  void beginFrame(float scaleX, float scaleY, Vec2 offset) override;
  TextureInfo loadTexture(const std::string& fullPath) override;
  void releaseTexture(TextureId id) override;
  TextImage renderText(std::string_view utf8, const TextStyle& style) override;
  void drawQuad(TextureId texture, const Quad& quad, Color4B tint) override;
  void pushClip(const Rect& designRect) override;
  void popClip() override;
  void endFrame() override;
  // The director's recorded frame is kept as it stands; lastFrame() reads it out when asked.
  void drawFrame(const std::shared_ptr<const RecordedFrame>& frame) override;
  // A frame equal to the last drawn one is left out, as on a real screen: framesDrawn() stops
  // while the scene rests, and lastFrame() keeps showing what is on screen.
  bool mayKeepLastFrame() const override { return true; }
  CaptureResult capture(const std::filesystem::path& png) override;
  void preloadMusic(const std::string& file) override;
  void playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  void setMusicVolume(float volume) override;
  void preloadEffect(const std::string& file) override;
  void playEffect(const std::string& file) override;
  void setEffectsVolume(float volume) override;
  std::vector<std::filesystem::path> resourceFolders() const override;
  std::filesystem::path writableFolder() const override;

  // --- Driving it ---
  void setFrameSize(Size size) { config_.frameSize = size; }
  void advanceFrames(unsigned long long frames) { frame_ += frames; }
  unsigned long long frameCount() const { return frame_; }
  void queueTouch(const TouchInput& t) { pending_.touches.push_back(t); }
  void queueAppEvent(AppEvent e) { pending_.appEvents.push_back(e); }
  void queueKey(const KeyInput& k) { pending_.keys.push_back(k); }
  void toggleFullScreen() override { ++fullScreenToggles_; }
  int fullScreenToggles() const { return fullScreenToggles_; }

  // --- What happened ---
  const std::vector<Sound>& sounds() const { return sounds_; }
  std::vector<Sound> soundsSince(double time) const;  // played at or after `time`
  std::vector<std::string> effectsSince(double time) const;  // file names, in order
  const std::string& currentMusic() const { return music_; }  // bare name; empty when stopped
  bool musicLooping() const { return musicLoop_; }
  float musicVolume() const { return musicVolume_; }
  float effectsVolume() const { return effectsVolume_; }
  // Every volume set, in order (a fade shows as a run of them).
  const std::vector<VolumeChange>& volumeChanges() const { return volumeChanges_; }
  // How often the music was stopped.
  std::size_t musicStops() const { return musicStops_; }
  const std::vector<std::string>& preloaded() const { return preloaded_; }

  // The quads of the last finished frame, in drawing order.
  const std::vector<DrawnQuad>& lastFrame() const;
  // One line per quad of the last frame ("cardb1.png [440,840 200x240] tint 255,255,255,255"),
  // for failure messages.
  std::string describeLastFrame() const;
  unsigned long long framesDrawn() const { return framesDrawn_; }
  std::vector<DrawnQuad> visibleQuadsWithTexture(const std::string& name) const;
  std::vector<std::string> visibleTexts() const;  // label texts seen in the last frame
  bool isTextVisible(const std::string& text) const;
  // Loads asked for, in order (bare names; a name appears again after a release).
  const std::vector<std::string>& texturesLoaded() const { return texturesLoaded_; }
  std::string textureName(TextureId id) const;
  std::size_t liveTextureCount() const { return liveTextures_; }
  std::size_t renderTextCount() const { return renderTextCount_; }
  const TextRecord* textRecord(TextureId id) const;
  std::size_t captureCount() const { return captureCount_; }
  // What capture() answers: Unsupported unless a test says the picture was saved. No file is
  // written either way; each capture's path and the images visible in it are recorded.
  void setCaptureResult(CaptureResult result) { captureResult_ = result; }
  struct CaptureRecord {
    std::filesystem::path file;
    std::vector<std::string> visibleImages;  // bare texture names of the captured frame
  };
  const std::vector<CaptureRecord>& captures() const { return captures_; }

 private:
  struct TextureEntry {
    std::string_view name;
    std::string_view text;  // non-empty for rendered text: points into `record`
    std::shared_ptr<const TextRecord> record;  // rendered text: kept with the entry for good
    bool live = false;
  };
  // The live entry of `id`, or null (ids are handed out in order, so they index textures_).
  const TextureEntry* entry(TextureId id) const;
  void addEntry(TextureId id, TextureEntry e);
  // The lasting copy of a name or text, stored once.
  std::string_view intern(std::string_view s);
  // A quad as drawn now, inside `screen` (design units) under the clip in force, if any.
  DrawnQuad drawnQuad(TextureId texture, const Quad& quad, Color4B tint, const Rect& screen,
                      const Rect* clip) const;
  // Turns the frame handed over by drawFrame into lastFrame_, as it was drawn then.
  void readOutShownFrame() const;

  Config config_;
  mutable bool writableFolderMade_ = false;
  unsigned long long frame_ = 0;
  InputBatch pending_;
  int fullScreenToggles_ = 0;

  float scale_ = 1;
  Vec2 offset_;
  Rect screen_;  // the frame in design units, for the frame being drawn
  std::vector<Rect> clips_;
  // Two lists that trade places at the end of each frame, so neither is reallocated per frame.
  std::vector<DrawnQuad> building_;
  mutable std::vector<DrawnQuad> lastFrame_;
  // The last frame as the director recorded it, until it is read out into lastFrame_ (when
  // asked for, or before a texture it may show is released), with the frame's area then.
  mutable std::shared_ptr<const RecordedFrame> shown_;
  Rect shownScreen_;
  unsigned long long framesDrawn_ = 0;

  TextureId nextTexture_ = 1;
  std::unordered_set<std::string> interned_;
  std::vector<TextureEntry> textures_;  // by id, every id ever handed out
  std::size_t liveTextures_ = 0;
  std::vector<std::string> texturesLoaded_;
  std::size_t renderTextCount_ = 0;
  std::size_t captureCount_ = 0;
  CaptureResult captureResult_ = CaptureResult::Unsupported;
  std::vector<CaptureRecord> captures_;

  std::vector<Sound> sounds_;
  std::vector<VolumeChange> volumeChanges_;
  std::size_t musicStops_ = 0;
  std::vector<std::string> preloaded_;
  std::string music_;
  bool musicLoop_ = false;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
};

}  // namespace qe

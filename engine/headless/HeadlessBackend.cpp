/*
 * A backend without window, sound device or real clock: it records what is drawn, played and
 * captured, for queries to read later. Time is a count of frames that waitForNextFrame moves on. A
 * frame arrives either whole, through drawFrame, or piece by piece, as beginFrame, then drawQuad
 * and the clip calls, then endFrame; both ways end in lastFrame, which the drawing queries read. A
 * whole frame is kept as commands and turned into quads when someone asks or a texture is
 * released. Texture ids index a table that tells which image or text a quad shows.
 */
#include "engine/headless/HeadlessBackend.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <unordered_set>

#include "engine/RecordedFrame.h"
#include "engine/headless/ImageSize.h"

namespace qe {

namespace {

// The file name of a path (what fs::path::filename gives, without taking the path apart).
std::string bareName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A text laid out in a style, as renderText records it. Every label of a scene is laid out
// when it is built, and every test and replayed level builds the scene afresh: the records are
// shared by every backend of the process, so each distinct text and style is laid out once.
class TextRecords {
 public:
  using Record = HeadlessBackend::TextRecord;

  std::shared_ptr<const Record> find(std::string_view text, const TextStyle& style) {
    // The probe borrows the caller's text and style, so a hit copies neither; the text is copied
    // only when a new record is made.
    const Probe probe{text, style};
    if (auto it = records_.find(probe); it != records_.end()) return *it;
    // Many different texts (a clock, counters) must not grow the table without end; records
    // still shown stay alive with their backends' entries.
    if (records_.size() >= kMaxRecords) records_.clear();
    auto record = std::make_shared<const Record>(
        Record{std::string(text), style, headless::layoutText(text, style)});
    records_.insert(record);
    return record;
  }

 private:
  static constexpr std::size_t kMaxRecords = 8192;

  // A borrowed key, good only while the text and style it refers to are alive. Records and lookups
  // are both reduced to it, so they hash and compare by the same code.
  struct Probe {
    std::string_view text;
    const TextStyle& style;
  };
  static Probe probeOf(const std::shared_ptr<const Record>& r) { return {r->text, r->style}; }
  static const Probe& probeOf(const Probe& p) { return p; }

  // The is_transparent marks here and in Equal let find take a Probe directly, with no record
  // built for the search.
  struct Hash {
    using is_transparent = void;
    template <class T>
    std::size_t operator()(const T& t) const {
      // The text and the size tell records apart; a scene uses a font or two, so a font's
      // path is left to the comparison.
      const Probe p = probeOf(t);
      std::size_t h = std::hash<std::string_view>{}(p.text);
      const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
      // (0 and -0 compare equal, so they hash alike.)
      const auto bits = [](float f) {
        std::uint32_t u = 0;
        if (f != 0) std::memcpy(&u, &f, sizeof u);  // (the browser build's library has no bit_cast)
        return u;
      };
      mix(bits(p.style.fontSize));
      mix(bits(p.style.area.width));
      // Just the length of the path is mixed in: fonts with equally long paths may share a hash
      // and are told apart by Equal. Whatever is hashed must also count in Equal, or equal keys
      // could hash differently and be missed.
      mix(p.style.fontFile.size());
      return h;
    }
  };
  struct Equal {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const Probe l = probeOf(a), r = probeOf(b);
      return l.text == r.text && l.style == r.style;
    }
  };
  // The table holds one share of each record, so clearing it frees just those that no texture
  // entry still uses.
  std::unordered_set<std::shared_ptr<const Record>, Hash, Equal> records_;
};

TextRecords& textRecords() {
  static TextRecords records;
  return records;
}

}  // namespace

Rect HeadlessBackend::DrawnQuad::bounds() const { return boundsOfPoints(corners); }

Vec2 HeadlessBackend::DrawnQuad::center() const {
  return {(corners[0].x + corners[1].x + corners[2].x + corners[3].x) / 4,
          (corners[0].y + corners[1].y + corners[2].y + corners[3].y) / 4};
}

HeadlessBackend::HeadlessBackend() : HeadlessBackend(Config{}) {}

HeadlessBackend::HeadlessBackend(Config config) : config_(std::move(config)) {
  // The environment is read only if the configuration names no folders. The built folder goes in
  // ahead of the source folders, and both sets are added if both variables are set; with neither
  // the list stays empty.
  if (config_.resourceFolders.empty()) {
    // Tests run against the built asset folder (every image, sound and font side by side);
    // the committed sources serve when it is not given.
    if (const char* built = std::getenv("QARNEL_ASSET_DIR")) {
      config_.resourceFolders.push_back(built);
    }
    if (const char* src = std::getenv("QARNEL_SOURCE_DIR")) {
      const std::filesystem::path assets = std::filesystem::path(src) / "assets";
      config_.resourceFolders.push_back(assets / "images");
      config_.resourceFolders.push_back(assets / "sounds");
      config_.resourceFolders.push_back(assets);
    }
  }
  screen_ = {0, 0, config_.frameSize.width, config_.frameSize.height};
  if (config_.writableFolder.empty()) {
    std::error_code ec;
    // Only the path is chosen here; writableFolder creates it if configured to. Passing ec keeps a
    // failed lookup from throwing: the temporary path is then empty and the folder becomes a
    // relative one.
    config_.writableFolder = std::filesystem::temp_directory_path(ec) / "qarnel-headless";
  }
}

// --- Time and input ---

double HeadlessBackend::now() const {
  // Divided afresh from the frame count rather than summed up, so rounding errors do not build up
  // over a long run.
  return static_cast<double>(frame_) / kFramesPerSecond;
}

// The wait asked for is ignored: the call returns at once and time moves on by exactly one frame.
void HeadlessBackend::waitForNextFrame(double) { ++frame_; }

InputBatch HeadlessBackend::pollInput() {
  InputBatch batch = std::move(pending_);
  // A moved-from batch may still hold something, so it is reset; otherwise input could be
  // delivered twice.
  pending_ = {};
  return batch;
}

// --- Drawing ---

void HeadlessBackend::beginFrame(float scaleX, float, Vec2 offset) {
  // The horizontal scale serves both axes. Zero or less becomes 1, because scale_ is a divisor
  // below.
  scale_ = scaleX > 0 ? scaleX : 1;
  offset_ = offset;
  // The frame in design units.
  const Size f = config_.frameSize;
  // Undoes the mapping from design units to the frame: a frame 800 wide with scale 2 and offset
  // 100 covers design x from -50 to 350.
  screen_ = {-offset_.x / scale_, -offset_.y / scale_, f.width / scale_, f.height / scale_};
  clips_.clear();
  building_.clear();
}

void HeadlessBackend::drawFrame(const std::shared_ptr<const RecordedFrame>& frame) {
  if (!frame) return;
  // Reading the quads out costs as much as drawing them: most frames are never asked about.
  beginFrame(frame->scaleX, frame->scaleY, frame->offset);
  // A frame still waiting here is replaced without its quads ever being built. The screen area is
  // stored with the new one, since another beginFrame may change screen_ before the quads are read
  // out.
  shown_ = frame;
  shownScreen_ = screen_;
  ++framesDrawn_;
}

// The reference is to a member that a later frame rewrites, so copy whatever must outlast the next
// one.
const std::vector<HeadlessBackend::DrawnQuad>& HeadlessBackend::lastFrame() const {
  if (shown_) readOutShownFrame();
  return lastFrame_;
}

void HeadlessBackend::readOutShownFrame() const {
  // Taking the frame out of shown_ makes the read-out happen once; later calls find the quads
  // ready in lastFrame_.
  const std::shared_ptr<const RecordedFrame> frame = std::move(shown_);
  shown_.reset();
  lastFrame_.clear();
  std::vector<Rect> clips;
  for (const DrawCommand& c : frame->commands) {
    switch (c.kind) {
      case DrawCommand::Kind::Quad:
        lastFrame_.push_back(drawnQuad(c.texture, c.quad, c.tint, shownScreen_,
                                       clips.empty() ? nullptr : &clips.back()));
        break;
      case DrawCommand::Kind::PushClip:
        // Each clip is stored already cut by the one beneath it, so the top of the stack alone
        // decides what is clipped.
        clips.push_back(clips.empty() ? c.clip : intersection(clips.back(), c.clip));
        break;
      case DrawCommand::Kind::PopClip:
        if (!clips.empty()) clips.pop_back();
        break;
    }
  }
}

// The pointer goes into a vector that addEntry may grow, so it must not be kept across a load or
// renderText. A released id gives nullptr, and as new ids come from a rising counter it does not
// turn into another texture.
const HeadlessBackend::TextureEntry* HeadlessBackend::entry(TextureId id) const {
  if (id >= textures_.size() || !textures_[id].live) return nullptr;
  return &textures_[id];
}

void HeadlessBackend::addEntry(TextureId id, TextureEntry e) {
  if (id >= textures_.size()) textures_.resize(id + 1);
  e.live = true;
  textures_[id] = std::move(e);
  ++liveTextures_;
}

// Repeated names share one stored copy. The view points into interned_, so quads can keep it after
// their texture is released.
std::string_view HeadlessBackend::intern(std::string_view s) {
  if (s.empty()) return {};
  return *interned_.emplace(s).first;
}

TextureInfo HeadlessBackend::loadTexture(const std::string& fullPath) {
  TextureInfo info;
  info.id = nextTexture_++;
  const auto size = headless::cachedImageSize(fullPath);
  // A load does not fail: when no size can be had, the texture gets the placeholder size and flag,
  // and its id works like any other.
  if (size) {
    info.width = size->width;
    info.height = size->height;
  } else {
    info.width = info.height = kPlaceholderSize;
    info.placeholder = true;
  }
  std::string name = bareName(fullPath);
  addEntry(info.id, {intern(name), {}, nullptr});
  // The name is moved away only after intern has taken its copy.
  texturesLoaded_.push_back(std::move(name));
  return info;
}

void HeadlessBackend::releaseTexture(TextureId id) {
  // The frame on screen names its textures as they were when it was drawn.
  if (shown_) readOutShownFrame();
  // A second release, or an unknown id, does nothing, so liveTextures_ falls once per texture.
  if (entry(id)) {
    // Only the flag changes. The entry keeps its record, so text views in quads already read out
    // stay valid.
    textures_[id].live = false;
    --liveTextures_;
  }
}

TextImage HeadlessBackend::renderText(std::string_view utf8, const TextStyle& style) {
  ++renderTextCount_;
  std::shared_ptr<const TextRecord> record = textRecords().find(utf8, style);
  TextImage image;
  image.id = nextTexture_++;
  image.size = record->layout.size;
  // The view is of the record's own string, not the caller's. The entry's share of the record
  // keeps that string alive even after the shared table is cleared.
  const std::string_view text = record->text;
  addEntry(image.id, {{}, text, std::move(record)});
  return image;
}

HeadlessBackend::DrawnQuad HeadlessBackend::drawnQuad(TextureId texture, const Quad& quad,
                                                      Color4B tint, const Rect& screen,
                                                      const Rect* clip) const {
  DrawnQuad q;
  q.texture = texture;
  // With an unknown or released texture the quad is still recorded, with name and text left empty.
  if (const TextureEntry* e = entry(texture)) {
    q.textureName = e->name;
    q.text = e->text;
  }
  std::copy(std::begin(quad.corners), std::end(quad.corners), std::begin(q.corners));
  std::copy(std::begin(quad.uv), std::end(quad.uv), std::begin(q.uv));
  q.tint = tint;
  // Both tests use the box around the corners, so a turned quad can count as on screen when just
  // an empty corner of its box reaches in. A quad partly inside the clip is not marked as clipped.
  const Rect b = boundsOfPoints(q.corners);
  q.onScreen = overlapsWithArea(b, screen);
  if (clip) q.clipped = !overlapsWithArea(b, *clip);
  return q;
}

void HeadlessBackend::drawQuad(TextureId texture, const Quad& quad, Color4B tint) {
  building_.push_back(drawnQuad(texture, quad, tint, screen_, clips_.empty() ? nullptr : &clips_.back()));
}

void HeadlessBackend::pushClip(const Rect& r) {
  clips_.push_back(clips_.empty() ? r : intersection(clips_.back(), r));
}

void HeadlessBackend::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void HeadlessBackend::endFrame() {
  // A whole frame still waiting must be dropped, or lastFrame would read it out over the quads
  // swapped in next.
  shown_.reset();
  lastFrame_.swap(building_);
  building_.clear();
  ++framesDrawn_;
}

CaptureResult HeadlessBackend::capture(const std::filesystem::path& png) {
  // There are no pixels here: the file system is left alone, and by default that is said.
  ++captureCount_;
  CaptureRecord record{png, {}};
  // Text quads have no texture name and are left out; an image drawn twice is listed twice.
  for (const DrawnQuad& q : lastFrame()) {
    if (q.visible() && !q.textureName.empty()) record.visibleImages.emplace_back(q.textureName);
  }
  captures_.push_back(std::move(record));
  return captureResult_;
}

// --- Audio ---

void HeadlessBackend::preloadMusic(const std::string& file) { preloaded_.push_back(bareName(file)); }

void HeadlessBackend::playMusic(const std::string& file, bool loop) {
  music_ = bareName(file);
  musicLoop_ = loop;
  // The entry keeps the volume in force at this moment; a later setMusicVolume is logged in
  // volumeChanges_ and does not alter it.
  sounds_.push_back({SoundKind::Music, music_, file, now(), frame_, musicVolume_, loop});
}

void HeadlessBackend::stopMusic() {
  // Counted even when no music is playing.
  ++musicStops_;
  music_.clear();
  musicLoop_ = false;
}

void HeadlessBackend::setMusicVolume(float volume) {
  musicVolume_ = volume;
  volumeChanges_.push_back({SoundKind::Music, now(), volume});
}

void HeadlessBackend::preloadEffect(const std::string& file) {
  preloaded_.push_back(bareName(file));
}

void HeadlessBackend::playEffect(const std::string& file) {
  sounds_.push_back({SoundKind::Effect, bareName(file), file, now(), frame_, effectsVolume_, false});
}

void HeadlessBackend::setEffectsVolume(float volume) {
  effectsVolume_ = volume;
  volumeChanges_.push_back({SoundKind::Effect, now(), volume});
}

// --- Files ---

std::vector<std::filesystem::path> HeadlessBackend::resourceFolders() const {
  return config_.resourceFolders;
}

std::filesystem::path HeadlessBackend::writableFolder() const {
  // On the first call the folder is deleted with all its contents and made anew, so a run starts
  // empty, and later calls keep what has been written. The configured path must therefore hold
  // nothing worth keeping. Without the option only the path is returned. Errors go into ec and are
  // dropped.
  if (config_.makeWritableFolderOnFirstUse && !writableFolderMade_) {
    writableFolderMade_ = true;
    std::error_code ec;
    std::filesystem::remove_all(config_.writableFolder, ec);
    std::filesystem::create_directories(config_.writableFolder, ec);
  }
  return config_.writableFolder;
}

// --- Queries ---

std::vector<HeadlessBackend::Sound> HeadlessBackend::soundsSince(double time) const {
  std::vector<Sound> out;
  for (const Sound& s : sounds_) {
    // The small margin keeps a sound made at the very moment asked for when the caller's
    // arithmetic rounds slightly above it.
    if (s.time >= time - 1e-9) out.push_back(s);
  }
  return out;
}

std::vector<std::string> HeadlessBackend::effectsSince(double time) const {
  std::vector<std::string> out;
  for (const Sound& s : soundsSince(time)) {
    if (s.kind == SoundKind::Effect) out.push_back(s.file);
  }
  return out;
}

std::vector<HeadlessBackend::DrawnQuad> HeadlessBackend::visibleQuadsWithTexture(
    const std::string& name) const {
  std::vector<DrawnQuad> out;
  for (const DrawnQuad& q : lastFrame()) {
    // The quads are copied and outlast the next frame, but their names and texts are views into
    // storage this backend holds.
    if (q.textureName == name && q.visible()) out.push_back(q);
  }
  return out;
}

std::vector<std::string> HeadlessBackend::visibleTexts() const {
  std::vector<std::string> out;
  for (const DrawnQuad& q : lastFrame()) {
    if (!q.text.empty() && q.visible()) out.emplace_back(q.text);
  }
  return out;
}

bool HeadlessBackend::isTextVisible(const std::string& text) const {
  const auto texts = visibleTexts();
  // The whole text must match; part of a longer text does not count.
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string HeadlessBackend::describeLastFrame() const {
  std::ostringstream out;
  // Gives one line per quad in drawing order, those not visible included.
  for (const DrawnQuad& q : lastFrame()) {
    const Rect b = q.bounds();
    if (!q.text.empty()) {
      out << "text \"" << q.text << '"';
    } else {
      out << (q.textureName.empty() ? std::string_view("(untextured)") : q.textureName);
    }
    out
        << " [" << b.minX() << "," << b.minY() << " " << b.size.width << "x" << b.size.height
        << "] tint " << int{q.tint.r} << "," << int{q.tint.g} << "," << int{q.tint.b} << ","
        << int{q.tint.a} << (q.visible() ? "" : " (not visible)") << "\n";
  }
  return out.str();
}

std::string HeadlessBackend::textureName(TextureId id) const {
  const TextureEntry* e = entry(id);
  return e ? std::string(e->name) : std::string();
}

const HeadlessBackend::TextRecord* HeadlessBackend::textRecord(TextureId id) const {
  const TextureEntry* e = entry(id);
  // Gives nullptr for an unknown or released id and also for an image, whose entry has no record.
  return e ? e->record.get() : nullptr;
}

}  // namespace qe

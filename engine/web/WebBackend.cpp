/*
 * Records each frame as vertices and commands, hashes them along the way, and draws the recording
 * on the canvas only when it has to. beginFrame must come first, as it empties the recording and
 * sets the canvas size, scale and offset that drawQuad and pushClip use; endFrame then compares
 * hashes and calls replay if needed. pollInput turns page events, pointers and arrow keys into one
 * batch, and what it sees, together with endFrame's count of unchanged frames, decides whether
 * wantsNextFrame lets the page rest. Textures are known to the page by ids chosen here, while
 * audio calls go almost straight through.
 */
#include "engine/web/WebBackend.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>

#include "engine/headless/ImageSize.h"
#include "engine/sdl/KeySwipes.h"
#include "engine/sdl/TextBlock.h"
#include "engine/web/BrowserApi.h"
#include "engine/web/FrameHash.h"

namespace qe {
namespace {

constexpr int kPlaceholderSize = 64;
// In order x, y, u, v, r, g, b, a. drawQuad writes this layout and replay steps through the
// vertices by it.
constexpr int kFloatsPerVertex = 8;
// Frames drawn the same before the page rests: a change shows in the frame after it is made.
constexpr int kStillFramesBeforeRest = 3;


struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;  // frame pixels from the bottom-left
};

// Rectangles that don't meet give a size of 0, not a negative one: x from 0 to 10 and from 20 to
// 30 gives x0 = 20, x1 = 10 and so w = 0.
PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

std::optional<sdl::SwipeKey> swipeKey(int code) {
  switch (code) {
    case 1: return sdl::SwipeKey::Up;
    case 2: return sdl::SwipeKey::Down;
    case 3: return sdl::SwipeKey::Left;
    case 4: return sdl::SwipeKey::Right;
    default: return std::nullopt;
  }
}

}  // namespace

// Reading stops at the first entry that doesn't parse and keeps those before it, so a file that
// can't be opened gives an empty map. Names can't hold spaces, since >> splits on them. Entries
// with a size of zero or less are skipped, and a repeated name keeps its last valid size.
std::map<std::string, std::pair<int, int>> readFullSizes(const std::filesystem::path& file) {
  std::map<std::string, std::pair<int, int>> sizes;
  std::ifstream in(file);
  std::string name;
  int w = 0, h = 0;
  while (in >> name >> w >> h) {
    if (w > 0 && h > 0) sizes[name] = {w, h};
  }
  return sizes;
}

struct WebBackend::Impl {
  WebBackendOptions options;
  // Keys that once() has already reported.
  std::set<std::string> reported;

  // Only goes up, so the id of a released texture isn't given to another one.
  TextureId nextTexture = 1;
  TextureId placeholder = kNoTexture;

  int width = 1, height = 1;  // canvas pixels of the frame being drawn
  float scaleX = 1, scaleY = 1;
  Vec2 offset;
  // The frame being drawn, kept until the next one: drawn to the canvas only when it differs
  // from the one on screen, so a still screen costs the browser nothing.
  struct Command {
    bool draw = true;  // else a scissor change
    TextureId texture = kNoTexture;
    int first = 0, count = 0;  // vertices
    PixelRect scissor;
    bool scissorOn = false;
  };
  std::vector<float> vertices;
  std::vector<Command> commands;
  std::vector<PixelRect> clips;
  // True while the innermost clip has no area; drawQuad then records nothing.
  bool clipEmpty = false;
  bool hasFrame = false;
  // Whether replay has run since beginFrame; capture relies on it.
  bool drawnThisFrame = false;

  web::FrameHash hash;
  std::uint64_t lastHash = 0;
  // Empty until the first replay, and an empty optional differs from any hash, so the first frame
  // is always drawn.
  std::optional<std::uint64_t> shownHash;  // the frame the canvas holds
  int stillFrames = 0;
  bool inputThisFrame = false;
  // Ids of the fingers reported as down. Arrow keys are ignored until this is empty.
  std::set<int> fingersDown;

  float effectsVolume = 1;
  sdl::KeySwipes keys;

  explicit Impl(WebBackendOptions opts) : options(std::move(opts)) {}

  void say(const std::string& message) const {
    if (options.log) {
      options.log(message);
    } else {
      std::fprintf(stderr, "qarnel: %s\n", message.c_str());
    }
  }
  // insert tells whether the key is new, so a picture that fails on each load is reported a single
  // time.
  void once(const std::string& key, const std::string& message) {
    if (reported.insert(key).second) say(message);
  }

  // Draws the recorded frame on the canvas.
  void replay() {
    qwBeginFrame(width, height);
    for (const Command& c : commands) {
      if (c.draw) {
        qwDrawTriangles(c.texture, vertices.data() + c.first * kFloatsPerVertex, c.count);
      } else {
        qwScissor(c.scissorOn ? 1 : 0, c.scissor.x, c.scissor.y, c.scissor.w, c.scissor.h);
      }
    }
    // Turns the scissor off, so that the frame's last clip doesn't carry over into later drawing.
    qwScissor(0, 0, 0, 0, 0);
    drawnThisFrame = true;
  }

  // Records the scissor for the top of the clip stack and must run after each change to it. An
  // empty clip gets no command, because drawQuad drops every quad until the next change, but its
  // rectangle still goes into the hash.
  void applyClip() {
    clipEmpty = false;
    Command c;
    c.draw = false;
    if (clips.empty()) {
      commands.push_back(c);
      hash.add(0u);
      return;
    }
    const PixelRect& r = clips.back();
    clipEmpty = r.w <= 0 || r.h <= 0;
    c.scissorOn = true;
    c.scissor = r;
    if (!clipEmpty) commands.push_back(c);
    hash.add(static_cast<std::uint32_t>(r.x));
    hash.add(static_cast<std::uint32_t>(r.y));
    hash.add(static_cast<std::uint32_t>(r.w));
    hash.add(static_cast<std::uint32_t>(r.h));
  }

  // Made at the first failed load and then shared by all failed pictures, which is why
  // releaseTexture refuses to free it.
  TextureInfo placeholderTexture() {
    if (placeholder == kNoTexture) {
      placeholder = nextTexture++;
      qwPlaceholderTexture(placeholder);
    }
    return {placeholder, kPlaceholderSize, kPlaceholderSize, true};
  }
};

std::unique_ptr<WebBackend> WebBackend::create(WebBackendOptions options) {
  // The options move into Impl before WebGL is tried, so that a failure can be reported through
  // the caller's log.
  auto impl = std::make_unique<Impl>(std::move(options));
  if (!qwGlInit()) {
    impl->say("this browser has no WebGL: the game cannot be drawn");
    return nullptr;
  }
  return std::unique_ptr<WebBackend>(new WebBackend(std::move(impl)));
}

WebBackend::WebBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WebBackend::~WebBackend() = default;

// --- Frame and time ---

Size WebBackend::frameSize() const {
  int w = 1, h = 1;
  qwFrameSize(&w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

double WebBackend::now() const { return emscripten_get_now() / 1000.0; }

// The page's animation frames pace the game; nothing waits here.
void WebBackend::waitForNextFrame(double) {}

// The order matters: pointers are read before keys, so a finger that lands in this poll already
// blocks a key pressed in the same poll.
InputBatch WebBackend::pollInput() {
  Impl& m = *impl_;
  InputBatch batch;
  for (int e = qwNextPageEvent(); e != 0; e = qwNextPageEvent()) {
    batch.appEvents.push_back(e == 1 ? AppEvent::EnterBackground : AppEvent::EnterForeground);
  }
  int id = 0, phase = 0;
  float x = 0, y = 0;
  while (qwNextPointer(&id, &phase, &x, &y)) {
    // The event is still taken off the queue, so it can't turn up late when the swipe is over.
    if (m.keys.busy()) continue;  // a key swipe is playing: a finger would tangle with it
    const TouchPhase p = phase == 0   ? TouchPhase::Began
                         : phase == 1 ? TouchPhase::Moved
                         : phase == 2 ? TouchPhase::Ended
                                      : TouchPhase::Cancelled;
    if (p == TouchPhase::Began) m.fingersDown.insert(id);
    if (p == TouchPhase::Ended || p == TouchPhase::Cancelled) m.fingersDown.erase(id);
    batch.touches.push_back({id, p, {x, y}});
  }
  for (int k = qwNextKey(); k != 0; k = qwNextKey()) {
    if (!m.fingersDown.empty()) continue;
    if (auto key = swipeKey(k)) m.keys.press(*key);
  }
  // A key swipe is played as touches from the middle of the frame, at most one per poll, so it
  // spreads over several frames. It waits while a real finger is down.
  if (m.fingersDown.empty()) {
    const Size frame = frameSize();
    const Vec2 centre(frame.width / 2, frame.height / 2);
    if (auto touch = m.keys.next(centre, m.scaleX, m.scaleY)) batch.touches.push_back(*touch);
  }
  m.inputThisFrame = !batch.touches.empty() || !batch.appEvents.empty();
  return batch;
}

bool WebBackend::wantsNextFrame() const {
  const Impl& m = *impl_;
  return m.inputThisFrame || m.keys.busy() || !m.fingersDown.empty() ||
         m.stillFrames < kStillFramesBeforeRest;
}

// --- Drawing ---

void WebBackend::beginFrame(float scaleX, float scaleY, Vec2 offset) {
  // Clearing the vectors keeps their memory for the next frame. The canvas size goes into the hash
  // first, so a resize counts as a change even when the same quads follow.
  Impl& m = *impl_;
  qwFrameSize(&m.width, &m.height);
  m.scaleX = scaleX;
  m.scaleY = scaleY;
  m.offset = offset;
  m.vertices.clear();
  m.commands.clear();
  m.drawnThisFrame = false;
  m.clips.clear();
  m.clipEmpty = false;
  m.hash.reset();
  m.hash.add(static_cast<std::uint32_t>(m.width));
  m.hash.add(static_cast<std::uint32_t>(m.height));
}

TextureInfo WebBackend::loadTexture(const std::string& fullPath) {
  Impl& m = *impl_;
  const auto size = headless::readImageSize(fullPath);
  const TextureId id = m.nextTexture;
  // The id is only used up when the load succeeds. After a failure nextTexture is unchanged, and
  // the placeholder may take that same number.
  if (!size || size->width <= 0 || size->height <= 0 || !qwLoadTexture(id, fullPath.c_str())) {
    m.once("image:" + fullPath, "cannot load image \"" + fullPath + "\": showing a placeholder");
    return m.placeholderTexture();
  }
  ++m.nextTexture;
  // A picture packed at a smaller size is drawn over the area of its full size.
  const auto full = m.options.fullSizes.find(std::filesystem::path(fullPath).filename().string());
  // Looked up by file name without its folder, so pictures of the same name in different folders
  // share one entry. A 512x512 file listed as 1024 1024 is reported to the game as 1024x1024.
  if (full != m.options.fullSizes.end()) return {id, full->second.first, full->second.second, false};
  return {id, size->width, size->height, false};
}

void WebBackend::releaseTexture(TextureId id) {
  if (id == kNoTexture || id == impl_->placeholder) return;  // the placeholder is shared
  qwReleaseTexture(id);
}

TextImage WebBackend::renderText(std::string_view utf8, const TextStyle& style) {
  Impl& m = *impl_;
  const int pixelSize = sdl::labelPixelSize(style.fontSize);
  const char* font = style.fontFile.c_str();
  float ascent = 0, descent = 0;
  qwFontMetrics(font, pixelSize, &ascent, &descent);
  const float fontHeight = ascent + descent;
  const float lineHeight = sdl::labelLineHeight(style, fontHeight);
  auto measure = [font, pixelSize](std::string_view line) {
    if (line.empty()) return 0;
    // Copied because a string_view need not end in a zero, which the C call needs.
    const std::string text(line);
    return qwMeasureText(font, pixelSize, text.c_str());
  };
  const sdl::TextBlock block = sdl::layOutText(utf8, style, lineHeight, measure);

  qwTextBegin(block.width, block.height, font, pixelSize, style.color.r, style.color.g,
              style.color.b);
  // Half of the height a line has to spare: a line height of 50 with a font height of 40 gives 5.
  const float glyphOffset = (lineHeight - fontHeight) / 2;
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    if (block.lines[i].empty()) continue;
    // The top of the line is rounded to a whole pixel before the ascent is added.
    qwTextLine(block.lines[i].c_str(), static_cast<float>(block.lineX(i, style.hAlign)),
               std::round(block.lineTop(i, glyphOffset)) + ascent);
  }
  const TextureId id = m.nextTexture++;
  qwTextEnd(id);
  return {id, Size(static_cast<float>(block.width), static_cast<float>(block.height))};
}

// Turns design coordinates into canvas pixels and then into WebGL's range of -1 to 1: on a canvas
// 800 wide, pixel 600 becomes 600 * 2 / 800 - 1 = 0.5. Nothing reaches WebGL here; the vertices
// wait for replay.
void WebBackend::drawQuad(TextureId texture, const Quad& quad, Color4B tint) {
  Impl& m = *impl_;
  if (m.clipEmpty || tint.a == 0) return;
  float ndc[4][2];
  for (int i = 0; i < 4; ++i) {
    const float px = m.offset.x + quad.corners[i].x * m.scaleX;
    const float py = m.offset.y + quad.corners[i].y * m.scaleY;
    // A degenerate transform (a zero scale inverted, a runaway action) draws nothing.
    constexpr float kFar = 1e6f;
    // Written as a negated "less than" so that NaN, which fails every comparison, is refused too.
    // Returning here leaves no half-recorded quad, since nothing has been stored yet.
    if (!(std::abs(px) < kFar && std::abs(py) < kFar)) return;
    ndc[i][0] = px * 2 / static_cast<float>(m.width) - 1;
    ndc[i][1] = py * 2 / static_cast<float>(m.height) - 1;
  }
  const int first = static_cast<int>(m.vertices.size() / kFloatsPerVertex);
  // Quads in a row with the same texture share one command, which works because their vertices lie
  // next to each other: three such quads make one draw of 18 vertices. Another texture or a
  // scissor change starts a new command, which keeps the drawing order.
  if (m.commands.empty() || !m.commands.back().draw || m.commands.back().texture != texture) {
    Impl::Command c;
    c.texture = texture;
    c.first = first;
    m.commands.push_back(c);
  }
  m.commands.back().count += 6;
  const float r = tint.r / 255.0f, g = tint.g / 255.0f, b = tint.b / 255.0f, a = tint.a / 255.0f;
  // Two triangles that share the diagonal from corner 0 to corner 2.
  static constexpr int kCorners[6] = {0, 1, 2, 0, 2, 3};
  for (int c : kCorners) {
    const float v[kFloatsPerVertex] = {ndc[c][0], ndc[c][1], quad.uv[c].x, quad.uv[c].y,
                                       r,         g,         b,            a};
    m.vertices.insert(m.vertices.end(), v, v + kFloatsPerVertex);
  }
  m.hash.add(texture);
  // Hashes the 48 floats just added. The pointer is taken after the inserts, as these may move the
  // vector's memory.
  m.hash.addFloats(m.vertices.data() + first * kFloatsPerVertex, 6 * kFloatsPerVertex);
}

void WebBackend::pushClip(const Rect& designRect) {
  Impl& m = *impl_;
  const float x0 = m.offset.x + designRect.origin.x * m.scaleX;
  const float y0 = m.offset.y + designRect.origin.y * m.scaleY;
  const float x1 = x0 + designRect.size.width * m.scaleX;
  const float y1 = y0 + designRect.size.height * m.scaleY;
  // The edges are rounded, not the size, so clips that touch in the design also touch in pixels:
  // edges at 10.4 and 20.6 become 10 and 21, a width of 11. min and max keep the rectangle upright
  // when a scale is negative.
  PixelRect r{static_cast<int>(std::lround(std::min(x0, x1))),
              static_cast<int>(std::lround(std::min(y0, y1))), 0, 0};
  r.w = std::max(0, static_cast<int>(std::lround(std::max(x0, x1))) - r.x);
  r.h = std::max(0, static_cast<int>(std::lround(std::max(y0, y1))) - r.y);
  // A nested clip can only narrow the one around it.
  if (!m.clips.empty()) r = intersect(r, m.clips.back());
  m.clips.push_back(r);
  m.applyClip();
}

void WebBackend::popClip() {
  Impl& m = *impl_;
  // A pop with nothing pushed leaves the stack empty and records the scissor as off.
  if (!m.clips.empty()) m.clips.pop_back();
  m.applyClip();
}

void WebBackend::endFrame() {
  Impl& m = *impl_;
  m.clips.clear();
  m.hasFrame = true;
  const std::uint64_t h = m.hash.value();
  // A changed frame sets the count to 0; three equal frames after it bring it to 3, where
  // wantsNextFrame no longer asks for more on this account.
  m.stillFrames = h == m.lastHash ? m.stillFrames + 1 : 0;
  m.lastHash = h;
  // A picture decoded since, or a resized canvas, changes the screen under the same draws.
  if (qwTakeRepaint() || m.shownHash != h) {
    m.replay();
    m.shownHash = h;
  }
}

// Works between frames because the recording stays until the next beginFrame. Before the first
// endFrame there is nothing to save, so it fails.
CaptureResult WebBackend::capture(const std::filesystem::path& png) {
  Impl& m = *impl_;
  if (!m.hasFrame) return CaptureResult::Failed;
  // The canvas keeps a frame only until the browser shows it: draw it again to read it.
  if (!m.drawnThisFrame) m.replay();
  if (!qwCapture(png.string().c_str())) {
    m.say("cannot save \"" + png.string() + "\"");
    return CaptureResult::Failed;
  }
  return CaptureResult::Ok;
}

// --- Audio ---

void WebBackend::preloadMusic(const std::string& file) { qwAudioPreload(file.c_str()); }
void WebBackend::playMusic(const std::string& file, bool loop) {
  qwAudioPlayMusic(file.c_str(), loop ? 1 : 0, -1);
}
void WebBackend::stopMusic() { qwAudioStopMusic(); }
void WebBackend::setMusicVolume(float volume) { qwAudioMusicVolume(std::clamp(volume, 0.0f, 1.0f)); }
void WebBackend::preloadEffect(const std::string& file) { qwAudioPreload(file.c_str()); }
void WebBackend::playEffect(const std::string& file) {
  // The volume is handed over as each effect starts, so setEffectsVolume by itself sends nothing
  // to the page.
  qwAudioPlayEffect(file.c_str(), impl_->effectsVolume);
}
void WebBackend::setEffectsVolume(float volume) {
  impl_->effectsVolume = std::clamp(volume, 0.0f, 1.0f);
}

// --- File locations ---

std::vector<std::filesystem::path> WebBackend::resourceFolders() const {
  return impl_->options.resourceFolders;
}

std::filesystem::path WebBackend::writableFolder() const { return impl_->options.writableFolder; }

}  // namespace qe

#pragma once
// The platform behind the engine: drawing, text, audio, time, input and file locations.
// Everything that touches an operating-system or browser API lives behind this interface;
// the headless backend (tests), the SDL2 backend (desktop) and the browser backend implement it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FontPath.h"
#include "engine/Types.h"

namespace qe {

using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

struct TextureInfo {
  TextureId id = kNoTexture;
  int width = 0;   // pixels
  int height = 0;
  bool placeholder = false;  // the file was missing or unreadable: a visible stand-in is drawn
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// What a label asks to be rendered. Rendering is cached per label until one of these changes.
struct TextStyle {
  FontPath fontFile;     // resolved full path of a TTF/OTF file
  float fontSize = 12;   // design units
  Color3B color = kWhite;
  Size area;             // 0 x 0: one line per '\n', no wrapping; otherwise wrap to area.width
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  float lineHeight = 0;  // 0: the font's own
  bool operator==(const TextStyle&) const = default;
};

struct TextImage {
  TextureId id = kNoTexture;
  Size size;  // design units (the label's content size)
};

// One textured quad. Corners in design space (bottom-left, bottom-right, top-right, top-left)
// after the node's whole transform; the backend maps design space to the window.
struct Quad {
  Vec2 corners[4];
  Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};  // texture coordinates, v grows downwards
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchInput {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 framePoint;  // frame (window) pixels, origin top-left, y grows downwards
};

enum class AppEvent { Quit, EnterBackground, EnterForeground };

// The keys a desktop or browser player uses; the game decides what each does.
enum class KeyCode {
  Unknown, Up, Down, Left, Right, W, A, S, D, Escape, Backspace, Z, R, H, Q, Enter, Space, F11
};

// One key going down (auto-repeats are not key presses).
struct KeyInput {
  KeyCode code = KeyCode::Unknown;
  bool ctrl = false;  // Control (or Command) held
  bool operator==(const KeyInput&) const = default;
};

struct InputBatch {
  std::vector<TouchInput> touches;
  std::vector<AppEvent> appEvents;
  std::vector<KeyInput> keys;  // after the touches of the same poll
};

enum class CaptureResult { Ok, Unsupported, Failed };

struct RecordedFrame;  // engine/RecordedFrame.h

class Backend {
 public:
  virtual ~Backend() = default;

  // --- Frame and time ---
  virtual Size frameSize() const = 0;  // pixels of the window / device frame
  // Seconds since an arbitrary start, monotonic. The headless backend's clock is virtual and
  // moves only by advance().
  virtual double now() const = 0;
  // Waits until the next frame is due (real backends sleep; headless returns at once).
  virtual void waitForNextFrame(double interval) = 0;
  virtual InputBatch pollInput() = 0;
  // Pixels of the pointer's own screen (where a mouse moves) per frame pixel: below 1 where a
  // desktop window shows the frame scaled down. 1 where the frame is the screen itself.
  virtual float windowPixelsPerFramePixel() const { return 1; }
  // Switches a desktop window between full screen and its window; nothing elsewhere.
  virtual void toggleFullScreen() {}

  // --- Drawing. The director calls begin, then draws in painter's order, then end. ---
  // The policy's mapping from design units to frame pixels: a design point (x, y) lands at
  // frame pixel (offset.x + x * scaleX, offset.y + y * scaleY) counted from the frame's
  // bottom-left corner (y up); offset is negative where fill-and-crop cuts the design area.
  virtual void beginFrame(float scaleX, float scaleY, Vec2 offset) = 0;
  virtual TextureInfo loadTexture(const std::string& fullPath) = 0;
  virtual void releaseTexture(TextureId id) = 0;
  virtual TextImage renderText(std::string_view utf8, const TextStyle& style) = 0;
  virtual void drawQuad(TextureId texture, const Quad& quad, Color4B tint) = 0;
  // Clipping: draws are restricted to the intersection of the pushed design-space rectangles.
  virtual void pushClip(const Rect& designRect) = 0;
  virtual void popClip() = 0;
  virtual void endFrame() = 0;
  // A whole frame the director recorded, in place of the calls from beginFrame to endFrame.
  // The frame is never changed while a backend holds it, so one that only keeps what it
  // draws may keep the frame itself. By default it is played through the calls above.
  virtual void drawFrame(const std::shared_ptr<const RecordedFrame>& frame);
  // Whether the director may leave out a frame that would draw exactly what the last one
  // drew: the window keeps showing that one, and a screen at rest costs no drawing. Asked
  // every frame; a backend that must see every frame, or whose picture was lost (a window
  // uncovered), answers false.
  virtual bool mayKeepLastFrame() const { return false; }
  // Saves the last finished frame as a PNG.
  virtual CaptureResult capture(const std::filesystem::path& png) = 0;

  // --- Audio. Files are resolved full paths. Volumes 0..1. ---
  virtual void preloadMusic(const std::string& file) = 0;
  virtual void playMusic(const std::string& file, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual void preloadEffect(const std::string& file) = 0;
  virtual void playEffect(const std::string& file) = 0;
  virtual void setEffectsVolume(float volume) = 0;

  // --- File locations ---
  // Folders searched, in order, for a resource named by its bare file name ("cardb1.png").
  virtual std::vector<std::filesystem::path> resourceFolders() const = 0;
  // The application's writable folder (screenshots, analytics, settings by default).
  virtual std::filesystem::path writableFolder() const = 0;
};

}  // namespace qe

#pragma once
// The page's side of the browser backend, written in JavaScript (library_qarnel.js) and linked
// into the program by emscripten. Strings are UTF-8; sizes are canvas pixels.

#include <cstdint>

extern "C" {

// --- Start-up and the frame loop ---
// Reads every font in `fontFolder` into the page's fonts, then calls qarnel_start().
void qwPrepare(const char* fontFolder);
// Starts the requestAnimationFrame loop calling qarnel_frame(seconds); it rests (a frame every
// 100 ms) while qarnel_frame answers 0 and wakes on input.
void qwStartLoop();
// A "?name=value" parameter of the page's address into `out` (UTF-8, at most `size` bytes
// with the terminating zero); false when it is absent.
int qwQueryParam(const char* name, char* out, int size);
// The browser's language ("zh-TW", "ja", ...) into `out`.
void qwBrowserLanguage(char* out, int size);

// --- Drawing (WebGL) ---
int qwGlInit();  // false: the page has no WebGL
void qwFrameSize(int* width, int* height);
void qwBeginFrame(int width, int height);
// True once after something changed the screen under unchanged draws (a picture decoded, the
// canvas resized).
int qwTakeRepaint();
// Draws `vertexCount` vertices of 8 floats (x, y clip space; u, v; r, g, b, a tint) with the
// texture `texture` (0: plain white).
void qwDrawTriangles(std::uint32_t texture, const float* vertices, int vertexCount);
void qwScissor(int enabled, int x, int y, int width, int height);
// Creates texture `id` from the PNG/JPEG file; it is decoded in the background (transparent
// until then, a placeholder if it cannot be decoded). False when the file cannot be read.
int qwLoadTexture(std::uint32_t id, const char* path);
void qwPlaceholderTexture(std::uint32_t id);
void qwReleaseTexture(std::uint32_t id);
// Saves what was drawn since qwBeginFrame as a PNG file. False on failure.
int qwCapture(const char* path);

// --- Text through the page's fonts (2D canvas) ---
int qwMeasureText(const char* fontPath, int pixelSize, const char* utf8);
// The font's ascent and descent at `pixelSize`.
void qwFontMetrics(const char* fontPath, int pixelSize, float* ascent, float* descent);
void qwTextBegin(int width, int height, const char* fontPath, int pixelSize, int r, int g, int b);
void qwTextLine(const char* utf8, float x, float baseline);
void qwTextEnd(std::uint32_t id);  // the text becomes texture `id`

// --- Audio (Web Audio; silent until the first touch or key) ---
void qwAudioPreload(const char* path);
void qwAudioPlayEffect(const char* path, float volume);
void qwAudioPlayMusic(const char* path, int loop, float volume);
void qwAudioStopMusic();
void qwAudioMusicVolume(float volume);

// --- Input, queued by the page's event handlers ---
// The next queued pointer event: true and its fields, or false when none is left.
// phase: 0 began, 1 moved, 2 ended, 3 cancelled; x, y in canvas pixels from the top-left.
int qwNextPointer(int* id, int* phase, float* x, float* y);
// The next queued swipe key: 1 up, 2 down, 3 left, 4 right; 0 when none.
int qwNextKey();
// The next queued page event: 1 hidden (background), 2 shown (foreground); 0 when none.
int qwNextPageEvent();

// --- localStorage ---
// The value into a malloc'ed UTF-8 string (the caller frees it); null when the key is absent.
// *failed is set when the storage cannot be read at all (blocked, private mode).
char* qwStorageGet(const char* key, int* failed);
int qwStorageSet(const char* key, const char* value);  // false: quota or blocked
int qwStorageHas(const char* key);

// --- The page ---
void qwNotice(const char* utf8);  // a message shown on the page (not in the game)
void qwAnalytics(const char* jsonLine);
void qwShareText(const char* utf8);
void qwShareImage(const char* path, const char* utf8);
}

/*
 * Keeps a label's rendered text as one texture and rebuilds it on demand. Setters compare the new
 * value with the stored one, set stale_ when the look differs, and call render(), which replaces
 * the texture and takes the node's content size from it; draw() only paints the result. Text alpha
 * stays out of the texture and is applied at draw time. Without a director render() leaves stale_
 * set, so a later setter call tries again.
 */
#include "engine/Label.h"

#include <cstdio>
#include <set>

#include "engine/Director.h"
#include "engine/FileLocator.h"
#include "engine/Sprite.h"

namespace qe {

namespace {

// The path as labels share it: the last one handed out is handed out again while it is the
// same text (a scene's labels come in runs of one font).
FontPath shared(const std::string& path) {
  // Only the latest path is remembered: asking for A, A, B, A makes three copies.
  static FontPath last;
  if (last.str() != path) last = FontPath(path);
  return last;
}

// The full path of a font, or a missing one (the backend then falls back and we say so).
FontPath resolveFont(std::string_view name) {
  Director* director = Director::getInstance();
  if (!director || name.empty()) return std::string(name);
  const FileLocator& locator = director->getFileLocator();
  if (const auto& path = locator.locate(name)) return shared(*path);
  static std::set<std::string, std::less<>> reported;
  // The insert succeeds only the first time a name is seen, so a missing font is reported once per
  // process, not once per label.
  if (reported.insert(std::string(name)).second) {
    std::fprintf(stderr, "qarnel: font \"%.*s\" was not found\n", static_cast<int>(name.size()),
                 name.data());
  }
  return locator.pathForBackend(name);
}

}  // namespace

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

Label::~Label() {
  if (image_.id == kNoTexture) return;
  if (Director* director = Director::getInstance()) director->backend().releaseTexture(image_.id);
}

Ptr<Label> Label::createWithTTF(std::string_view text, std::string_view fontFile, float fontSize,
                                Size dimensions, HAlign hAlign, VAlign vAlign) {
  if (!Director::getInstance()) return nullptr;
  Ptr<Label> label = allocateNode<Label>();
  if (!label->init()) return nullptr;
  label->text_ = std::string(text);
  label->fontName_ = std::string(fontFile);
  label->style_.fontSize = fontSize;
  label->style_.area = dimensions;
  label->style_.hAlign = hAlign;
  label->style_.vAlign = vAlign;
  label->render();
  return label;
}

void Label::render() {
  if (!stale_) return;
  Director* director = Director::getInstance();
  if (!director) return;
  Backend& backend = director->backend();
  // The label owns its texture, so the old one is released before image_ is overwritten and its id
  // lost.
  if (image_.id != kNoTexture) backend.releaseTexture(image_.id);
  if (text_.empty()) {
    // Nothing to show: no texture, and the size of the text area (if any).
    image_ = {kNoTexture, style_.area};
  } else {
    resolveFontOnce();
    image_ = backend.renderText(text_, style_);
  }
  stale_ = false;
  ++renderCount_;
  Node::setContentSize(image_.size);
}

void Label::resolveFontOnce() {
  // Without a director the flag stays false, so the path is still looked up later.
  if (fontResolved_ || !Director::getInstance()) return;
  style_.fontFile = resolveFont(fontName_);
  fontResolved_ = true;
}

void Label::setString(std::string_view text) {
  if (text != text_) {
    text_ = std::string(text);
    stale_ = true;
  }
  render();
}

void Label::setFontFile(std::string_view fontFile) {
  if (fontFile == fontName_) return;
  // A label that has been empty so far has no resolved path yet; without this step any new font
  // would look like a change.
  resolveFontOnce();  // the font this label stood in, to tell whether the look changes
  fontName_ = std::string(fontFile);
  FontPath resolved = resolveFont(fontName_);
  // Two names that resolve to the same file keep the existing texture.
  if (resolved != style_.fontFile) {
    style_.fontFile = std::move(resolved);
    stale_ = true;
  }
  render();
}

void Label::setFontSize(float size) {
  if (!(size == style_.fontSize)) stale_ = true;
  style_.fontSize = size;
  render();
}

void Label::setTextColor(Color4B color) {
  const Color3B glyphs{color.r, color.g, color.b};
  if (!(glyphs == style_.color)) stale_ = true;
  style_.color = glyphs;
  // Alpha is not part of the rendered glyphs, so changing it alone asks for a redraw but keeps the
  // texture.
  if (color.a != textAlpha_) drawingChanged();
  textAlpha_ = color.a;
  render();
}

Color4B Label::getTextColor() const {
  return {style_.color.r, style_.color.g, style_.color.b, textAlpha_};
}

void Label::setDimensions(float width, float height) {
  const Size area{width, height};
  if (!(area == style_.area)) stale_ = true;
  style_.area = area;
  render();
}

void Label::setAlignment(HAlign h, VAlign v) {
  if (h != style_.hAlign || v != style_.vAlign) stale_ = true;
  style_.hAlign = h;
  style_.vAlign = v;
  render();
}

void Label::setHorizontalAlignment(HAlign h) { setAlignment(h, style_.vAlign); }
void Label::setVerticalAlignment(VAlign v) { setAlignment(style_.hAlign, v); }

void Label::setLineHeight(float height) {
  if (!(height == style_.lineHeight)) stale_ = true;
  style_.lineHeight = height;
  render();
}

void Label::draw(DrawContext& ctx, const Affine& world, Color4B look) {
  if (image_.id == kNoTexture) return;
  // Multiplies the two alphas as fractions of 255, rounding to nearest: 128 and 127 give (16256 +
  // 127) / 255 = 64. A text alpha of 255 leaves look.a unchanged.
  look.a = static_cast<std::uint8_t>((static_cast<unsigned>(look.a) * textAlpha_ + 127u) / 255u);
  drawTexturedRect(ctx, image_.id, world, image_.size, look);
}

}  // namespace qe

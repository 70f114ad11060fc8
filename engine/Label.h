#pragma once
// A text node: UTF-8 text in a TTF/OTF font (bare file name), a text colour, alignment, an
// optional text area that wraps, and a line height. The backend renders the text into a
// texture once; it is rendered again only when the text, font, size, text colour, area,
// alignment or line height change. The content size is the rendered size (the area when set).
// An empty text is not rendered at all (its size is the area, or 0 x 0).
//
// setTextColor colours the glyphs when they are rendered; setColor (as on every node) tints
// the rendered text and cascades like any node colour.

#include <string>
#include <string_view>

#include "engine/Backend.h"
#include "engine/Node.h"

namespace qe {

class Label : public Node {
 public:
  static Ptr<Label> createWithTTF(std::string_view text, std::string_view fontFile, float fontSize,
                                  Size dimensions = {}, HAlign hAlign = HAlign::Left,
                                  VAlign vAlign = VAlign::Top);
  ~Label() override;

  void setString(std::string_view text);
  const std::string& getString() const { return text_; }
  void setFontFile(std::string_view fontFile);
  const std::string& getFontFile() const { return fontName_; }
  void setFontSize(float size);
  float getFontSize() const { return style_.fontSize; }
  void setTextColor(Color4B color);
  Color4B getTextColor() const;
  void setDimensions(float width, float height);
  Size getDimensions() const { return style_.area; }
  void setAlignment(HAlign h, VAlign v);
  void setHorizontalAlignment(HAlign h);
  void setVerticalAlignment(VAlign v);
  HAlign getHorizontalAlignment() const { return style_.hAlign; }
  VAlign getVerticalAlignment() const { return style_.vAlign; }
  void setLineHeight(float height);  // 0: the font's own
  float getLineHeight() const { return style_.lineHeight; }

  // How often the look was rebuilt (tests watch the cache with it).
  unsigned getRenderCount() const { return renderCount_; }
  TextureId getTextureId() const { return image_.id; }

  void draw(DrawContext& ctx, const Affine& world, Color4B look) override;

 protected:
  Label();
  friend class Node;

 private:
  void render();
  // The font's path is found when text is first rendered: many labels (a card's fraction
  // parts) are built empty and mostly stay so.
  void resolveFontOnce();

  std::string text_;
  std::string fontName_;  // as the game named it
  TextStyle style_;       // fontFile holds the resolved path once fontResolved_
  bool fontResolved_ = false;
  std::uint8_t textAlpha_ = 255;
  TextImage image_;
  // The look changed since it was last rendered (or never was): each setter says so when it
  // changes something, so no copy of the rendered text and style is kept to compare with.
  bool stale_ = true;
  unsigned renderCount_ = 0;
};

}  // namespace qe

#pragma once
// A node that shows one image, named by its bare file name and loaded through the texture
// cache. Its content size is the image's size (divided by the content scale factor) unless the
// game sets one. A missing image shows the backend's placeholder; creating the sprite still
// succeeds, so a lost file never stops the game.

#include <string>
#include <string_view>

#include "engine/Backend.h"
#include "engine/Node.h"

namespace qe {

class Sprite : public Node {
 public:
  static Ptr<Sprite> create();  // shows nothing until setTexture
  static Ptr<Sprite> create(std::string_view file);

  // Shows another image. The content size follows the new image unless it was set by hand.
  void setTexture(std::string_view file);
  const std::string& getTextureName() const { return textureName_; }
  TextureId getTextureId() const { return texture_.id; }
  bool hasTexture() const { return texture_.id != kNoTexture; }
  bool isPlaceholder() const { return texture_.placeholder; }

  void setContentSize(Size size) override;

  void setFlippedX(bool flipped) {
    flippedX_ = flipped;
    drawingChanged();
  }
  void setFlippedY(bool flipped) {
    flippedY_ = flipped;
    drawingChanged();
  }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  void draw(DrawContext& ctx, const Affine& world, Color4B look) override;

 protected:
  Sprite();
  bool initWithFile(std::string_view file);
  friend class Node;

 private:
  std::string textureName_;
  TextureInfo texture_;
  bool sizeSetByGame_ = false;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

// One textured quad covering `size` (node space) drawn with `world`: the shared drawing step of
// sprites and labels.
void drawTexturedRect(Node::DrawContext& ctx, TextureId texture, const Affine& world, Size size,
                      Color4B tint, bool flipX = false, bool flipY = false);

}  // namespace qe

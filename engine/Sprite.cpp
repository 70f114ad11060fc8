/*
 * Shows a cached image as one quad. setTexture copies the cache entry's name and info into the
 * sprite, and draw passes them on with the node's size and flips to drawTexturedRect, which places
 * the corners and drops quads that would not be seen.
 */
#include "engine/Sprite.h"

#include <utility>

#include "engine/Director.h"
#include "engine/DrawContext.h"
#include "engine/TextureCache.h"

namespace qe {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Ptr<Sprite> Sprite::create() { return makeNode<Sprite>(); }

Ptr<Sprite> Sprite::create(std::string_view file) {
  Ptr<Sprite> sprite = allocateNode<Sprite>();
  if (!sprite->initWithFile(file)) return nullptr;
  return sprite;  // moved out, not copied (a copy's count change is an atomic operation)
}

bool Sprite::initWithFile(std::string_view file) {
  if (!init()) return false;
  setTexture(file);
  return true;
}

void Sprite::setTexture(std::string_view file) {
  Director* director = Director::getInstance();
  // An empty name leaves the current image in place.
  if (!director || file.empty()) return;
  const Texture* texture = director->getTextureCache().addImage(file);
  textureName_ = texture->name;
  texture_ = texture->info;
  drawingChanged();
  if (!sizeSetByGame_) {
    const float f = director->getContentScaleFactor();
    // An image 200 wide at scale factor 2 becomes 100 units wide. The sprite's own setContentSize
    // would mark the size as set by the game, and later images could no longer change it.
    Node::setContentSize({static_cast<float>(texture_.width) / f,
                          static_cast<float>(texture_.height) / f});
  }
}

void Sprite::setContentSize(Size size) {
  sizeSetByGame_ = true;
  Node::setContentSize(size);
}

void Sprite::draw(DrawContext& ctx, const Affine& world, Color4B look) {
  if (texture_.id == kNoTexture) return;
  drawTexturedRect(ctx, texture_.id, world, getContentSize(), look, flippedX_, flippedY_);
}

void drawTexturedRect(Node::DrawContext& ctx, TextureId texture, const Affine& world, Size size,
                      Color4B tint, bool flipX, bool flipY) {
  if (tint.a == 0 || size.width <= 0 || size.height <= 0) return;
  Quad q;
  // world.apply() of the four corners, without the products by 0.
  const float ax = world.a * size.width, bx = world.b * size.width;
  const float cy = world.c * size.height, dy = world.d * size.height;
  // The corners run from the origin along the width, then up the height and back. The flips depend
  // on this order: each swaps the texture coordinates across one axis, and both together give a
  // half turn.
  q.corners[0] = {world.tx, world.ty};
  q.corners[1] = {ax + world.tx, bx + world.ty};
  q.corners[2] = {ax + cy + world.tx, bx + dy + world.ty};
  q.corners[3] = {cy + world.tx, dy + world.ty};
  if (flipX) {
    std::swap(q.uv[0], q.uv[1]);
    std::swap(q.uv[2], q.uv[3]);
  }
  if (flipY) {
    std::swap(q.uv[0], q.uv[3]);
    std::swap(q.uv[1], q.uv[2]);
  }
  // Skip what a clip hides entirely (scroll view contents out of the window).
  if (!ctx.clips.empty() && ctx.clippedOut(boundsOfPoints(q.corners))) return;
  ctx.backend.drawQuad(texture, q, tint);
}

}  // namespace qe

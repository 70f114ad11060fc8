/*
 * Limits the drawing of a node's children to the box around its stencil. On each visit the
 * stencil's visible nodes are measured in world space and joined into one upright rectangle, which
 * is pushed as a clip around the normal visit. The stencil is not a child, so its enter, exit and
 * cleanup calls are passed on by hand.
 */
#include "engine/ClippingNode.h"

#include <algorithm>
#include <optional>

#include "engine/DrawContext.h"

namespace qe {

namespace {

void unite(std::optional<Rect>& acc, const Affine& t, Size s) {
  // A node without area is skipped, or its origin would stretch the box.
  if (s.width <= 0 || s.height <= 0) return;
  const Rect r = transformedBounds(t, s);
  float x0 = r.minX(), x1 = r.maxX(), y0 = r.minY(), y1 = r.maxY();
  if (acc) {
    x0 = std::min(x0, acc->minX());
    y0 = std::min(y0, acc->minY());
    x1 = std::max(x1, acc->maxX());
    y1 = std::max(y1, acc->maxY());
  }
  acc = Rect(x0, y0, x1 - x0, y1 - y0);
}

void collect(const Node& node, const Affine& parentWorld, std::optional<Rect>& acc) {
  // A hidden node hides its whole branch, so its children add nothing either.
  if (!node.isVisible()) return;
  const Affine world = parentWorld * node.getNodeToParentTransform();
  unite(acc, world, node.getContentSize());
  for (const auto& child : node.getChildren()) collect(*child, world, acc);
}

}  // namespace

Ptr<ClippingNode> ClippingNode::create() { return makeNode<ClippingNode>(); }

Ptr<ClippingNode> ClippingNode::create(const Ptr<Node>& stencil) {
  Ptr<ClippingNode> node = create();
  if (node) node->setStencil(stencil);
  return node;
}

void ClippingNode::setStencil(const Ptr<Node>& stencil) {
  if (stencil_ == stencil) return;
  // The old stencil leaves before the new one enters, and only while this node runs; otherwise
  // onEnter does it later.
  if (stencil_ && isRunning()) stencil_->onExit();
  stencil_ = stencil;
  if (stencil_ && isRunning()) stencil_->onEnter();
}

Rect ClippingNode::stencilWorldRect(const Affine& world) const {
  std::optional<Rect> acc;
  if (stencil_) collect(*stencil_, world, acc);
  return acc.value_or(Rect(world.tx, world.ty, 0, 0));  // an empty stencil shows nothing
}

void ClippingNode::visit(DrawContext& ctx, const Affine& parentWorld, Color4B parentLook) {
  if (!isVisible()) return;
  if (!stencil_ || inverted_) {
    Node::visit(ctx, parentWorld, parentLook);
    return;
  }
  const Affine world = parentWorld * getNodeToParentTransform();
  // Node::visit applies this node's transform itself, so it gets parentWorld, while the stencil
  // needs the finished world transform.
  ctx.pushClip(stencilWorldRect(world));
  Node::visit(ctx, parentWorld, parentLook);
  ctx.popClip();
}

void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
  if (stencil_) stencil_->onExit();
  Node::onExit();
}

void ClippingNode::cleanup() {
  if (stencil_) stencil_->cleanup();
  Node::cleanup();
}

}  // namespace qe

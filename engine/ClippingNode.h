#pragma once
// Shows its children only inside its stencil. The stencil is taken as its bounding rectangle
// in the world (the union of the content rectangles of the stencil and its visible
// descendants), so a round or irregular stencil clips to the rectangle around it. The alpha
// threshold is kept for the game's reference but does not change that rectangle, and an
// inverted clipping node draws its children without clipping.
//
// The stencil is not drawn. It is placed in the clipping node's space, runs its actions while
// the clipping node is in the running scene, and is cleaned up with it.

#include "engine/Node.h"

namespace qe {

class ClippingNode : public Node {
 public:
  static Ptr<ClippingNode> create();
  static Ptr<ClippingNode> create(const Ptr<Node>& stencil);

  void setStencil(const Ptr<Node>& stencil);
  Node* getStencil() const { return stencil_.get(); }
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
  float getAlphaThreshold() const { return alphaThreshold_; }
  void setInverted(bool inverted) { inverted_ = inverted; }
  bool isInverted() const { return inverted_; }

  // The clipping rectangle in world (design) space for a clipping node drawn with `world`.
  Rect stencilWorldRect(const Affine& world) const;

  void visit(DrawContext& ctx, const Affine& parentWorld, Color4B parentLook) override;
  void onEnter() override;
  void onExit() override;
  void cleanup() override;

 protected:
  // Its clip follows the stencil, which is not among its children: it is walked every frame.
  ClippingNode() { setRedrawnEveryFrame(true); }
  friend class Node;

 private:
  Ptr<Node> stencil_;
  float alphaThreshold_ = 1;
  bool inverted_ = false;
};

}  // namespace qe

#pragma once
// The scene graph's node: a transform, children ordered for drawing, actions and schedules.
//
// Ownership: nodes are held by std::shared_ptr (qe::Ptr). A parent owns its children; game code
// may keep its own Ptr to a node it needs again. Create nodes with T::create(...), which calls
// init() and returns nullptr when init() fails.
//
// Removing a node from its parent (removeFromParent, removeChild...) runs cleanup() on it and
// its children by default: their actions, schedules and touch listeners stop. It is always safe
// to remove any node, the running one included, from inside an action, schedule or touch
// call-back: the engine keeps the node alive until the call-back returns.

#include <compare>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/NodeMemory.h"
#include "engine/Types.h"

namespace qe {

class Action;
class DrawList;
class Scene;
struct DrawingOrderStep;
class Touch;

class Node : public std::enable_shared_from_this<Node> {
 public:
  static constexpr int kInvalidTag = -1;

  static Ptr<Node> create();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  virtual bool init() { return true; }

  // --- Children. Drawing order: ascending z-order, then order of insertion. ---
  // addChild(child, zOrder) is the one overridable form (a scroll view adds to its container);
  // the other forms call it.
  void addChild(const Ptr<Node>& child);
  virtual void addChild(const Ptr<Node>& child, int zOrder);
  void addChild(const Ptr<Node>& child, int zOrder, int tag);
  void addChild(const Ptr<Node>& child, int zOrder, std::string_view name);
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(std::string_view name, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  Node* getChildByTag(int tag) const;
  Node* getChildByName(std::string_view name) const;
  template <class T>
  T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
  // Children in drawing order. Their list's memory comes from node memory, like the nodes':
  // a scene's thousand lists are made and dropped with it.
  using ChildList = std::vector<Ptr<Node>, nodememory::Allocator<Ptr<Node>, Node>>;
  const ChildList& getChildren() const;
  std::size_t getChildrenCount() const;
  Node* getParent() const { return parent_; }
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return zOrder_; }
  // The scene this node is attached to, or nullptr.
  Scene* getScene() const;
  bool isRunning() const { return running_; }

  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& getName() const { return name_; }
  void setName(std::string_view name) { name_ = name; }

  // --- Transform. Position is that of the anchor point in the parent's space. ---
  void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  // Anchor point as a fraction of the content size; (0.5, 0.5) by default for sprites and
  // labels, (0, 0) for plain nodes, layers and scenes.
  void setAnchorPoint(Vec2 anchor);
  Vec2 getAnchorPoint() const { return anchor_; }
  virtual void setContentSize(Size size);
  Size getContentSize() const { return contentSize_; }
  void setScale(float s);
  void setScale(float sx, float sy);
  void setScaleX(float sx);
  void setScaleY(float sy);
  float getScale() const;  // scale x; meaningful when both are equal
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Clockwise rotation in degrees, as on the screen.
  void setRotation(float degrees);
  float getRotation() const { return rotation_; }
  // Rotation in degrees about the node's horizontal axis (a card "spinning" in depth). It is
  // drawn as the foreshortening it gives: the node's height is scaled by cos(angle).
  void setRotationX(float degrees);
  float getRotationX() const { return rotationX_; }

  // Local space -> parent space, and node space <-> world (scene) space. The local transform is
  // kept until the position, anchor, size, scale or a rotation changes; world transforms are
  // composed from the local ones on each call, so moving or re-parenting a node can never leave
  // a stale world transform below it.
  const Affine& getNodeToParentTransform() const;
  Affine getNodeToWorldTransform() const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;  // the touch's location
  // The content rectangle transformed into the parent's space (axis-aligned bounds).
  Rect getBoundingBox() const;

  // --- Look. Opacity and colour cascade: what is drawn is the product down the tree. ---
  virtual void setVisible(bool visible);
  bool isVisible() const { return visible_; }
  // True when this node and all its ancestors are visible.
  bool isVisibleInTree() const;
  virtual void setOpacity(std::uint8_t opacity);
  std::uint8_t getOpacity() const { return look_.a; }
  std::uint8_t getDisplayedOpacity() const;  // cascaded
  virtual void setColor(Color3B color);
  Color3B getColor() const { return colorOf(look_); }
  Color3B getDisplayedColor() const;  // cascaded

  // --- Actions (see engine/actions/Action.h for the timing contract). ---
  Action* runAction(const Ptr<Action>& action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // --- Schedules. ---
  // update(dt) every frame from now on (lower priority runs first; ties in order of calls).
  void scheduleUpdate(int priority = 0);
  void unscheduleUpdate();
  virtual void update(float /*dt*/) {}
  // callback(dt) every `interval` seconds (0 = every frame), `repeat` extra times after the
  // first call (kRepeatForever = until unscheduled), first call after `delay` seconds.
  static constexpr unsigned kRepeatForever = 0xffffffffu;
  void schedule(std::function<void(float)> callback, std::string_view key, float interval = 0,
                unsigned repeat = kRepeatForever, float delay = 0);
  void scheduleOnce(std::function<void(float)> callback, float delay, std::string_view key);
  void unschedule(std::string_view key);
  void unscheduleAllCallbacks();  // also the per-frame update
  bool isScheduled(std::string_view key) const;

  // Pauses this node's actions, schedules and touch listeners (not its children's).
  void pause();
  void resume();
  bool isPaused() const { return paused_; }

  // Stops this node's actions, schedules and listeners, then its children's. Called when the
  // node is removed with cleanup; subclasses that override it call Node::cleanup().
  virtual void cleanup();

  // Called when the node joins / leaves a running scene (recursively). Off the running scene a
  // node's actions and schedules are held; joining sets them going again (unless paused).
  virtual void onEnter();
  virtual void onExit();

  // Draw hook: a node that shows something overrides this and hands draw commands to the
  // renderer. `world` is this node's node-to-world transform, `look` its cascaded colour (r, g,
  // b) and opacity (a). DrawContext (engine/DrawContext.h) carries the backend and the clip
  // stack.
  struct DrawContext;
  virtual void draw(DrawContext& ctx, const Affine& world, Color4B look);
  // Walks the visible subtree in drawing order (used by the director once per frame). A draw
  // hook may edit the tree: the frame draws the children there were when the walk reached their
  // parent, the next frame the tree as it then stands.
  //
  // In the director's frame walk, a node with children in whose subtree nothing changed since
  // the last frame, drawn with the same world transform, look and clip, copies the commands it
  // drew then instead of walking its subtree: its draw hooks are not called. Every setter that
  // changes what a node draws says so (drawingChanged()); a node whose draw() or visit()
  // depends on anything else, or must run every frame, calls setRedrawnEveryFrame(true). Debug
  // builds walk every copied subtree as well and stop the game if the two differ.
  virtual void visit(DrawContext& ctx, const Affine& parentWorld, Color4B parentLook);

 protected:
  Node();
  // A node and its shared count in one allocation (a scene builds some 1 500 nodes). T's
  // constructor may be protected: T names Node a friend, and Node constructs it in place.
  template <class T, class... Args>
  static Ptr<T> allocateNode(Args&&... args) {
    return std::allocate_shared<T>(NodeAllocator<T>(), std::forward<Args>(args)...);
  }
  template <class T, class... Args>
  static Ptr<T> makeNode(Args&&... args) {
    Ptr<T> node = allocateNode<T>(std::forward<Args>(args)...);
    if (!node->init()) return nullptr;
    return node;  // moved out, not copied (a copy's count change is an atomic operation)
  }
  void sortChildrenIfNeeded() const;
  // For a node whose visit() has work to do even while it is hidden: its drawn parent then
  // calls it hidden too (the walk otherwise turns hidden children away without a call).
  void setVisitedWhenHidden(bool visited) { setWalkFlags(visible_, visited); }
  // What this node draws changed (a subclass's own state that draw() reads): the next frame
  // walks it and its ancestors again.
  void drawingChanged() {
    ownDrawingChanged_ = true;
    if (!drawDirty_) markDrawDirty();
  }
  // For a node whose draw() or visit() reads more than its own state, or must run every frame:
  // neither it nor its ancestors ever copy the last frame's commands.
  void setRedrawnEveryFrame(bool redrawn) {
    redrawnEveryFrame_ = redrawn;
    visitsEveryFrame_ = redrawn;
    drawingChanged();
  }

 private:
  // Node memory (engine/NodeMemory.h), constructing nodes from inside Node.
  template <class T, class B>
  friend struct nodememory::Allocator;
  template <class T>
  using NodeAllocator = nodememory::Allocator<T, Node>;
  template <class U, class... Args>
  static void constructInPlace(U* place, Args&&... args) {
    ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
  }

  struct ChildWalk;
  // visit() of a visible node; kept out of line so that turning a hidden node away stays cheap.
  [[gnu::noinline]] void visitShown(DrawContext& ctx, const Affine& parentWorld, Color4B parentLook);
  // The walk of a node with children: those behind it, its own draw(), those in front. Apart,
  // so that a leaf's walk is a few loads and the draw call.
  [[gnu::noinline]] void visitChildren(DrawContext& ctx, const Affine& world, Color4B look);
  // The rest of a drawing walk once the tree changed under it: every child from place `from`
  // of the walk's list on is looked at as it now stands; `selfDrawn` once draw() has been made.
  void visitRest(DrawContext& ctx, const Affine& world, Color4B look, const ChildWalk& walk,
                 std::size_t from, bool selfDrawn);
  // Lists the children a walk calls (calls_) from children_ as it stands.
  void listCalls() const;
  // The frame walk of a visible node with children: copies what its subtree drew in the last
  // frame when nothing it depends on changed, walks it otherwise (see visit()).
  [[gnu::noinline]] void visitOrCopy(DrawContext& ctx, const Affine& parentWorld,
                                     const Affine& world, Color4B look);
  // The children's walk of visitOrCopy: visitChildren's, noting where each part of the block
  // begins; with `reuseParts`, the unchanged parts are copied from the last block.
  void walkChildrenInFrame(DrawContext& ctx, const Affine& world, Color4B look, bool reuseParts);
  // Debug builds: walks what was just copied from place `copiedAt` on (the subtree, or the
  // parts [firstPart, endPart) of walkChildrenInFrame), and stops the game when it draws
  // anything else.
  void checkCopiedCommands(DrawContext& ctx, const Affine& world, Color4B look,
                           std::size_t copiedAt);
  void checkCopiedParts(DrawContext& ctx, const Affine& world, Color4B look,
                        std::size_t firstPart, std::size_t endPart, std::size_t copiedAt);
  void reportCopyDifference(const DrawList& fresh, const DrawList& frame,
                            std::size_t copiedAt) const;
  // This node shows, hides or moves among its siblings: its parent draws other commands.
  void placeInParentChanged() {
    drawDirty_ = true;
    ownDrawingChanged_ = true;
    if (parent_ != nullptr) parent_->drawingChanged();
  }
  // Marks this node and its ancestors as changed, each listed with its parent.
  void markDrawDirty();
  // This node's world transform when drawn under `parentWorld`: the one of the last frame
  // while neither the node nor, when drawn under its parent, the parent's has changed.
  const Affine& worldUnder(const Affine& parentWorld);
  [[gnu::noinline]] const Affine& composeWorld(const Affine& parentWorld, bool underParent);
  void attach(Node* parent, int zOrder);
  void detachChild(std::size_t index, bool cleanup);
  // Called before children_ changes (added, removed or re-sorted): every walk over it that is
  // under way carries on over a copy of the list as it was.
  void childrenWillChange() const;
  // f(child) for each child there is now, in the list's order, whatever f adds or removes.
  template <class F>
  void forEachChildAsItWas(F&& f);
  void transformChanged() {
    transformDirty_ = true;
    worldStale_ = true;
    drawingChanged();
  }
  // Whether a drawn parent's walk turns this node away without a call.
  bool skippedByWalk() const { return !visible_ && !visitedWhenHidden_; }
  // Sets both flags; the parent lists its calls again when skippedByWalk() changes.
  void setWalkFlags(bool visible, bool visitedWhenHidden);

  // What every frame's walk reads of a node comes first, together: with the vtable pointer
  // and the weak self-reference, a leaf's fill the first two cache lines, a parent's three.
  bool visible_ = true;
  bool visitedWhenHidden_ = false;
  mutable bool transformDirty_ = true;
  mutable bool childrenDirty_ = false;
  mutable bool callsStale_ = true;
  bool worldStale_ = true;  // the local transform changed since world_ was composed
  // Something this node or its subtree draws changed since the frame walk last walked it; a
  // dirty node that is drawn has only dirty ancestors.
  bool drawDirty_ = true;
  bool ownDrawingChanged_ = true;  // its own draw(), or which children it calls, in what order
  bool redrawnEveryFrame_ = false;
  bool visitsEveryFrame_ = false;  // it or a node below it is redrawn every frame
  Color4B look_ = kOpaqueWhite;  // colour and opacity
  Node* parent_ = nullptr;
  // The world transform of the last drawing walk, the number its value was given (unique in
  // the process, 0 before the first), and that of the parent's it was composed with.
  unsigned long long parentWorldSeen_ = 0;
  unsigned long long worldVersion_ = 0;
  Affine world_;
  Size contentSize_;
  mutable ChildList children_;
  mutable ChildWalk* walks_ = nullptr;  // innermost walk over children_ under way, if any
  // The children a frame's walk calls (skippedByWalk() false), in drawing order, each with its
  // place in children_: the walk reads only these, never a hidden child. Listed again once
  // children_ or a child's walk flags have changed.
  struct Call {
    Node* node;
    std::size_t index;
  };
  mutable std::vector<Call, nodememory::Allocator<Call, Node>> calls_;
  mutable std::uint32_t callsBehind_ = 0;   // leading calls_ with a negative z-order
  mutable std::uint32_t firstInFront_ = 0;  // place in children_ of the first z-order >= 0

  // Where and how this node's subtree was drawn in the frame walk (nodes with children only).
  struct DrawnBlock;
  struct ReleaseDrawnBlock {
    void operator()(DrawnBlock* block) const;  // back to node memory
  };
  std::unique_ptr<DrawnBlock, ReleaseDrawnBlock> drawn_;
  // Children that changed since this node's last frame walk, each listed on its first change
  // (cleared when a child goes); `part_` is this node's place among its parent's parts.
  std::vector<Node*, nodememory::Allocator<Node*, Node>> changedChildren_;
  std::uint32_t part_ = 0;

  mutable Affine localTransform_;
  friend void appendDrawingOrderKey(const Node& node, std::vector<DrawingOrderStep>& key);
  int zOrder_ = 0;
  unsigned long long arrival_ = 0;  // insertion order among siblings
  int tag_ = kInvalidTag;
  std::string name_;
  bool running_ = false;
  bool paused_ = false;

  Vec2 position_;
  Vec2 anchor_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0, rotationX_ = 0;
};

// Calls f(node) for `root` and every descendant that is drawn (visible with its ancestors), in
// drawing order: what is drawn last, on top, comes last.
template <class F>
void forEachVisibleInDrawingOrder(Node* root, F&& f) {
  if (!root || !root->isVisible()) return;
  const auto& kids = root->getChildren();
  std::size_t i = 0;
  for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) {
    forEachVisibleInDrawingOrder(kids[i].get(), f);
  }
  f(root);
  for (; i < kids.size(); ++i) forEachVisibleInDrawingOrder(kids[i].get(), f);
}

// A node's place in the drawing order of its tree, told without a walk over the tree: one step
// per node from below the root down to the node, then an end step. Compared element by element
// (std::lexicographical_compare), the keys of two nodes of one tree order them as
// forEachVisibleInDrawingOrder visits them; hidden nodes do not change the order of the others.
struct DrawingOrderStep {
  long long zOrder;  // twice the local z-order; the end step's -1 lies between z -1 and z 0
  unsigned long long arrival;
  auto operator<=>(const DrawingOrderStep&) const = default;
};
// Appends the key of `node` to `key`.
void appendDrawingOrderKey(const Node& node, std::vector<DrawingOrderStep>& key);

// A scene is the root of what the director shows; a layer is a full-screen container node.
class Scene : public Node {
 public:
  static Ptr<Scene> create();
 protected:
  Scene() = default;
  friend class Node;
};

class Layer : public Node {
 public:
  static Ptr<Layer> create();
 protected:
  Layer() = default;
  bool init() override;  // fills the visible size
  friend class Node;
};

}  // namespace qe

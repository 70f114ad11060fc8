#pragma once
// Hands each finger to the touch listeners of the running scene, top-most first.
//
// Order: listeners follow their nodes' drawing order, the node drawn last (on top) first; two
// listeners of one node go in the order they were added. A finger going down is offered only to
// listeners that are enabled and not paused, whose node is in the running scene and visible
// (with all its ancestors), and only while the scene's touch input is not paused. Once claimed,
// the finger's moves and end reach the claimer even if its node is hidden meanwhile; a claimer
// that is paused or disabled meanwhile, whose node left the scene, or a scene-wide pause, turns
// the finger's next event into one onTouchCancelled for it instead. A removed listener (its node
// cleaned up) hears nothing more.
//
// Listeners may be added, removed or paused from inside any touch call-back.

#include <cstddef>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/Backend.h"
#include "engine/EventListener.h"
#include "engine/Touch.h"

namespace qe {

class Node;
class Scene;
struct DrawingOrderStep;

class EventDispatcher {
 public:
  EventDispatcher();
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // The listener lives until it is removed or its node is cleaned up.
  void addEventListenerWithSceneGraphPriority(const Ptr<EventListener>& listener, Node* node);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* node, bool recursive = false);
  void removeAllEventListeners();
  // Pauses / resumes the listeners of `node` (and of all its descendants when recursive).
  void pauseEventListenersForTarget(Node* node, bool recursive = false);
  void resumeEventListenersForTarget(Node* node, bool recursive = false);

  // The scene's whole touch input: while paused no listener hears anything.
  void pauseTouchInput() { touchInputPaused_ = true; }
  void resumeTouchInput() { touchInputPaused_ = false; }
  bool isTouchInputPaused() const { return touchInputPaused_; }

  // Takes `touch` away from every claimer except `keeper`: they get onTouchCancelled now.
  // A scroll view calls this when a drag starts, so a button under the finger is not pressed.
  void cancelTouchForOthers(const Touch* touch, const EventListener* keeper);
  // Cancels every finger in progress (e.g. when the application goes to the background).
  void cancelAllTouches();

  // One finger event in design space, from the director's input step.
  void dispatchTouch(int id, TouchPhase phase, Vec2 designPoint, Scene* runningScene);
  // One key press, to every keyboard listener of the running scene in the order they were
  // added. The scene-wide touch pause does not hold keys back: the listener decides.
  void dispatchKey(const KeyInput& key, Scene* runningScene);

  std::size_t getListenerCount() const { return listeners_.size(); }
  std::size_t getActiveTouchCount() const { return touches_.size(); }

 private:
  using TouchListenerPtr = Ptr<EventListenerTouchOneByOne>;
  struct ActiveTouch {
    Ptr<Touch> touch;
    std::vector<TouchListenerPtr> claimers;  // in the order they claimed
  };

  bool mayClaim(const EventListener& listener, const Scene* scene) const;
  bool stillHears(const EventListener& listener) const;
  void began(int id, Vec2 point, Scene* scene);
  void continued(int id, TouchPhase phase, Vec2 point);
  template <class F>
  void forEachListenerOf(Node* node, bool recursive, F&& f);

  std::vector<Ptr<EventListener>> listeners_;
  std::unordered_map<const Node*, std::size_t> listenersPerNode_;  // registered listeners
  std::map<int, ActiveTouch> touches_;
  std::vector<DrawingOrderStep> drawingKeys_;  // began()'s, kept for its capacity
  unsigned long long nextOrder_ = 0;
  bool touchInputPaused_ = false;
};

}  // namespace qe

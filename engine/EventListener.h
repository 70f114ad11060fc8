#pragma once
// Touch listeners. A one-by-one listener sees each finger on its own: onTouchBegan returning
// true claims that finger, and only the claiming listeners see its moves and its end. A
// swallowing listener that claims a finger hides it from every listener after it.

#include <functional>

#include "engine/Backend.h"
#include "engine/Touch.h"
#include "engine/Types.h"

namespace qe {

class EventDispatcher;

class EventListener {
 public:
  virtual ~EventListener() = default;
  EventListener(const EventListener&) = delete;
  EventListener& operator=(const EventListener&) = delete;

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isPaused() const { return paused_; }
  bool isRegistered() const { return registered_; }
  Node* getSceneGraphNode() const { return node_; }

 protected:
  enum class Kind { TouchOneByOne, Keyboard };
  explicit EventListener(Kind kind) : kind_(kind) {}

 private:
  friend class EventDispatcher;
  Kind kind_;  // told without a dynamic_cast on every finger going down
  bool enabled_ = true;
  bool paused_ = false;
  bool registered_ = false;
  Node* node_ = nullptr;
  unsigned long long order_ = 0;  // registration order
};

class EventListenerTouchOneByOne : public EventListener {
 public:
  static Ptr<EventListenerTouchOneByOne> create();

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }

 private:
  EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}
  bool swallow_ = false;
};

// Hears every key press while its node is in the running scene and the listener is enabled
// and not paused (visibility does not matter: keys have no place on the screen).
class EventListenerKeyboard : public EventListener {
 public:
  static Ptr<EventListenerKeyboard> create();

  std::function<void(const KeyInput&)> onKeyPressed;

 private:
  EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
};

}  // namespace qe

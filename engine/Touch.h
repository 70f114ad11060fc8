#pragma once
// One finger on the screen, in design units (y grows upwards).

#include "engine/Types.h"

namespace qe {

class Touch {
 public:
  Touch(int id, Vec2 start) : id_(id), start_(start), previous_(start), location_(start) {}

  int getID() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getDelta() const { return location_ - previous_; }  // since the previous event

  // The dispatcher moves the finger.
  void moveTo(Vec2 p) {
    previous_ = location_;
    location_ = p;
  }

 private:
  int id_;
  Vec2 start_;
  Vec2 previous_;
  Vec2 location_;
};

// The event a touch call-back receives with its Touch.
class Node;
class Event {
 public:
  explicit Event(Node* target) : target_(target) {}
  Node* getCurrentTarget() const { return target_; }

 private:
  Node* target_;
};

}  // namespace qe

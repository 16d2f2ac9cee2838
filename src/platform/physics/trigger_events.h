#pragma once

#include <vector>

#include "platform/handle.h"
#include "platform/physics/box_collider2d.h"

namespace platform {

// The trigger contacts of one physics world. Box2D reports only when two colliders
// start and stop touching, and does so while its world is locked; this keeps the set of
// touching pairs, derives "stay" from it, and queues every event so that listeners are
// called after the step. Events are held by handle: one whose collider or object has
// been destroyed, or is waiting for its destroy, is dropped.
class TriggerEvents {
 public:
  void Begin(BoxCollider2D& a, BoxCollider2D& b);
  void End(BoxCollider2D& a, BoxCollider2D& b);
  // Forgets the pairs of a collider that goes away, without events.
  void Forget(const BoxCollider2D& collider);
  // After each step: a Stay for every pair that touched before the step and still does.
  void QueueStays();
  // Calls the listeners of both sides for every queued event, in order.
  void Deliver();

 private:
  enum class Kind { kEnter, kStay, kExit };
  struct Pair {
    BoxCollider2D* a;
    BoxCollider2D* b;
    bool fresh;
  };
  struct Event {
    Kind kind;
    Handle<BoxCollider2D> a;
    Handle<BoxCollider2D> b;
  };
  static bool Joins(const Pair& pair, const BoxCollider2D& a, const BoxCollider2D& b);
  static const std::vector<TriggerListener*>& ListenersOf(BoxCollider2D& collider);
  static void Send(Kind kind, const Handle<BoxCollider2D>& self,
                   const Handle<BoxCollider2D>& other);

  std::vector<Pair> touching_;
  std::vector<Event> queue_;
  // The events being delivered; kept to reuse its storage.
  std::vector<Event> delivering_;
};

}  // namespace platform

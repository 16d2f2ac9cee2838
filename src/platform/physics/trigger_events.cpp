/*
 * Turns Box2D's begin and end of contact into Enter, Stay and Exit calls on listeners. Begin and
 * End update touching_ and queue events; after the step QueueStays adds the Stays, and Deliver
 * sends everything to both sides. Pairs are plain pointers and need Forget before a collider dies,
 * while queued events hold handles that are checked before each call.
 */
#include "platform/physics/trigger_events.h"

#include <algorithm>
#include <exception>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/trigger_listener.h"

namespace platform {
namespace {

// Looks at the ancestors too, so a child of an object awaiting its destroy counts as dying without
// being marked itself.
bool Dying(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (o->destroyPending()) return true;
  }
  return false;
}

// A collider that may still be named in an event: alive and not about to be destroyed.
BoxCollider2D* Present(const Handle<BoxCollider2D>& collider) {
  BoxCollider2D* c = collider.Get();
  return c != nullptr && !Dying(c->gameObject()) ? c : nullptr;
}

}  // namespace

bool TriggerEvents::Joins(const Pair& pair, const BoxCollider2D& a, const BoxCollider2D& b) {
  return (pair.a == &a && pair.b == &b) || (pair.a == &b && pair.b == &a);
}

void TriggerEvents::Begin(BoxCollider2D& a, BoxCollider2D& b) {
  auto same = [&](const Pair& p) { return Joins(p, a, b); };
  // A second Begin for a pair that already touches, in either order, brings no second Enter.
  if (std::any_of(touching_.begin(), touching_.end(), same)) return;
  touching_.push_back({&a, &b, true});
  queue_.push_back({Kind::kEnter, &a, &b});
}

void TriggerEvents::End(BoxCollider2D& a, BoxCollider2D& b) {
  // Without a known pair, for example after Forget, no Exit is queued.
  if (std::erase_if(touching_, [&](const Pair& p) { return Joins(p, a, b); }) == 0) return;
  queue_.push_back({Kind::kExit, &a, &b});
}

void TriggerEvents::Forget(const BoxCollider2D& collider) {
  std::erase_if(touching_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

void TriggerEvents::QueueStays() {
  for (Pair& pair : touching_) {
    // A new pair only loses its fresh mark here: it gets Enter in its first step and Stay from the
    // next one on.
    if (pair.fresh) {
      pair.fresh = false;
    } else {
      queue_.push_back({Kind::kStay, pair.a, pair.b});
    }
  }
}

void TriggerEvents::Deliver() {
  // Events queued while listeners run go into the other vector and wait for the next Deliver, so
  // this loop's vector does not change under it.
  delivering_.swap(queue_);
  for (const Event& event : delivering_) {
    Send(event.kind, event.a, event.b);
    Send(event.kind, event.b, event.a);
  }
  delivering_.clear();
}

const std::vector<TriggerListener*>& TriggerEvents::ListenersOf(BoxCollider2D& collider) {
  const auto& components = collider.gameObject().components();
  // The list is cached on the collider and rebuilt when the object's component count differs from
  // the one it was built for.
  if (collider.listenersFor_ != components.size()) {
    collider.listeners_.clear();
    for (const auto& component : components) {
      if (auto* listener = dynamic_cast<TriggerListener*>(component.get())) {
        collider.listeners_.push_back(listener);
      }
    }
    collider.listenersFor_ = components.size();
  }
  return collider.listeners_;
}

void TriggerEvents::Send(Kind kind, const Handle<BoxCollider2D>& self,
                         const Handle<BoxCollider2D>& other) {
  BoxCollider2D* own = Present(self);
  if (own == nullptr || Present(other) == nullptr) return;
  GameObject& object = own->gameObject();
  // A listener may add components to its object: only the listeners there at the start
  // hear this event.
  const std::vector<TriggerListener*>& listeners = ListenersOf(*own);
  const std::size_t count = listeners.size();
  if (count == 0 || !object.ActiveInHierarchy()) return;
  Contact2D contact{own, other.Get(), &other->gameObject(), other->gameObject().tag(),
                    other->layer};
  for (std::size_t i = 0; i < count; ++i) {
    // Checked before each call, since the previous listener may have destroyed either object.
    if (Present(self) == nullptr || Present(other) == nullptr) return;
    TriggerListener* listener = listeners[i];
    // A listener that throws a std::exception is logged, and the ones after it still hear the
    // event.
    try {
      switch (kind) {
        case Kind::kEnter:
          listener->OnTriggerEnter2D(contact);
          break;
        case Kind::kStay:
          listener->OnTriggerStay2D(contact);
          break;
        case Kind::kExit:
          listener->OnTriggerExit2D(contact);
          break;
      }
    } catch (const std::exception& e) {
      Log::Write("A trigger callback on " + object.name() + " failed: " + e.what());
    }
  }
}

}  // namespace platform

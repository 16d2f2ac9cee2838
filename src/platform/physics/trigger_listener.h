#pragma once

#include <string>

namespace platform {

class BoxCollider2D;
class GameObject;

// One side's view of a trigger contact: the collider on the listener's object, and the
// other collider with its object, tag and layer.
struct Contact2D {
  BoxCollider2D* collider = nullptr;
  BoxCollider2D* otherCollider = nullptr;
  GameObject* other = nullptr;
  std::string tag;
  int layer = 0;
};

// Components that also inherit this hear of the trigger contacts of the colliders on
// their own object. A contact is a trigger contact when at least one of the two
// colliders is a trigger; both objects hear of it. Calls come after the physics step
// (never while the world is locked), so a listener may create, move or destroy objects.
// Enter comes in the step the two start touching, Stay in every later step while they
// still touch, Exit in the step they part (or one of them is deactivated). Every
// listener component of the object hears, enabled or not. Objects that are destroyed
// or waiting for their destroy hear nothing, and nobody hears about them; inactive
// objects hear nothing.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter2D(const Contact2D&) {}
  virtual void OnTriggerStay2D(const Contact2D&) {}
  virtual void OnTriggerExit2D(const Contact2D&) {}
};

}  // namespace platform

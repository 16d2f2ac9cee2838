#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/trigger_events.h"
#include "platform/scene.h"
#include "platform/vec2.h"

class b2World;

namespace platform {

class BoxCollider2D;
class Rigidbody2D;

// The 2D physics of one scene, made on first use by Of() and destroyed with the scene
// after its objects. As a scene system it steps at the start of every frame, before any
// Update, on game time: the frame's game seconds are cut into fixed steps of
// kStepSeconds (the remainder waits for the next frame), so the same game time gives
// the same motion at any frame rate, and nothing moves while the time scale is 0.
//
// Each step: positions set by game code and collider changes are pushed to Box2D, the
// world steps, positions are written back to the objects, then trigger events are
// delivered. A body at rest for half a second sleeps and costs nothing; any change
// pushed from the objects (a position set by game code, a collider added, moved,
// changed or removed, a body enabled or changed) wakes every body, so a resting body
// still notices a collider that is moved onto it. While every body sleeps the world
// does not step at all. Continuous collision (no tunnelling through thin colliders)
// runs only in steps where some body moves fast enough to need it.
class PhysicsWorld : public SceneSystem, public SceneExtension {
 public:
  static constexpr double kStepSeconds = 1.0 / 60.0;
  // Steps past this many in one frame (after a stall) are dropped.
  static constexpr int kMaxStepsPerFrame = 60;

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& Of(Scene& scene) { return scene.Extension<PhysicsWorld>(); }

  // Default (0, -9.81).
  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);

  void Step(float deltaSeconds) override;

  // Whether a collider on a layer in layerMask overlaps the circle; triggers count only
  // with includeTriggers.
  bool OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask,
                     bool includeTriggers = false);

 private:
  friend class BoxCollider2D;
  friend class Rigidbody2D;
  struct Callbacks;

  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);
  void Add(BoxCollider2D& collider);
  void Remove(BoxCollider2D& collider);
  // Brings Box2D up to date with the objects: positions set by game code, colliders
  // added, changed, activated or deactivated.
  void Sync();
  void StepOnce();
  // Asks for every body to be woken at the next sync.
  void WakeAll() { wakeAll_ = true; }
  // Whether some awake body could pass through a collider within one step.
  bool NeedsContinuous() const;

  Scene* scene_;
  TriggerEvents events_;
  std::unique_ptr<Callbacks> callbacks_;
  std::unique_ptr<b2World> world_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<BoxCollider2D*> colliders_;
  // Changes whenever a body is created or destroyed; colliders keep the body they
  // belong to until then.
  std::uint64_t bodiesVersion_ = 1;
  double accumulator_ = 0;
  bool wakeAll_ = false;
};

}  // namespace platform

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/component.h"
#include "platform/physics/layers.h"
#include "platform/vec2.h"

class b2Body;
class b2Fixture;
class b2World;

namespace platform {

class PhysicsWorld;
class Rigidbody2D;
class TriggerListener;

// A box-shaped collider. It is part of the nearest Rigidbody2D on its object or one of
// its parents; without one it has a static body of its own that follows the object.
// A trigger detects overlaps (see trigger_listener.h) without pushing anything back;
// trigger contacts need a dynamic body on at least one side, since Box2D makes no
// contacts between static and kinematic bodies. Two colliders meet when each one's
// collisionMask holds the other's layer.
//
// Changes to the fields take effect at the next physics step or query.
class BoxCollider2D : public Component {
 public:
  Vec2 size{1, 1};
  // The box centre relative to the object.
  Vec2 offset;
  bool isTrigger = false;
  int layer = Layers::Default;
  std::uint32_t collisionMask = Layers::All;

  void Awake() override;
  void OnDestroy() override;

  // The Rigidbody2D this collider is part of, or null when it has its own static body.
  Rigidbody2D* attachedRigidbody() const;

  // Template fields: "size" [w, h], "offset" [x, y], "isTrigger", "layer" (a name or a
  // number), "collisionMask" (a number or a list of layers).
  void ReadFields(const nlohmann::json& fields);

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class TriggerEvents;
  struct Shape {
    Rigidbody2D* owner = nullptr;
    Vec2 center;
    Vec2 size;
    bool trigger = false;
    int layer = 0;
    std::uint32_t mask = 0;
    friend bool operator==(const Shape&, const Shape&) = default;
  };
  Shape Wanted() const;
  // Builds, rebuilds or removes the fixture so that it matches the object and fields.
  void Sync(b2World& world);
  void Build(b2World& world, const Shape& shape);
  void Detach(b2World& world);

  PhysicsWorld* world_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  // The static body of a collider without a Rigidbody2D.
  b2Body* ownBody_ = nullptr;
  // attachedRigidbody() as last found, valid while the world's set of bodies is the one
  // it was found for (objects are never re-parented, so only bodies coming and going
  // change it).
  mutable Rigidbody2D* attached_ = nullptr;
  mutable std::uint64_t attachedFor_ = 0;
  Shape built_;
  Vec2 synced_;
  // The trigger listeners among the object's components, found when it had
  // listenersFor_ of them (an object's components are only ever added to).
  std::vector<TriggerListener*> listeners_;
  std::size_t listenersFor_ = 0;
};

}  // namespace platform

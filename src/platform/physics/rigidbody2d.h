#pragma once

#include <nlohmann/json.hpp>

#include "platform/component.h"
#include "platform/vec2.h"

class b2Body;
class b2World;

namespace platform {

class PhysicsWorld;

enum class BodyType { kStatic, kKinematic, kDynamic };

// The 2D physics body of its object. Dynamic bodies fall and are pushed by contacts,
// forces and impulses; kinematic bodies move by their velocity only; static bodies stay
// where the object is. The object follows the body (its x and y are written back after
// every physics step; z is kept), and the body follows the object: a position set by
// game code moves the body there before the next step, keeping its velocity.
//
// The BoxCollider2D components on the object and on its children (unless a child has
// a Rigidbody2D of its own) are the body's shape. The body is simulated while its
// object is active and the component enabled. Objects carry no rotation, so the body
// does not turn unless freezeRotation is turned off.
class Rigidbody2D : public Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  BodyType bodyType() const { return type_; }
  void SetBodyType(BodyType type);
  // The body's mass, whatever the size of its colliders. Must be above zero.
  float mass() const { return mass_; }
  void SetMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  // Pushes the body during the next physics step only.
  void AddForce(Vec2 force);
  // Changes the velocity of a dynamic body at once by impulse / mass.
  void AddImpulse(Vec2 impulse);

  // Template fields: "bodyType" ("Dynamic", "Kinematic" or "Static"), "mass",
  // "gravityScale", "freezeRotation".
  void ReadFields(const nlohmann::json& fields);

 private:
  friend class PhysicsWorld;
  friend class BoxCollider2D;
  void CreateBody(b2World& world);
  void DestroyBody(b2World& world);
  // Re-applies mass_ after Box2D recomputed the mass from the colliders.
  void ApplyMass();
  bool Simulated() const;
  void PushPosition();
  void PullPosition();

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  // The object's position when the body last matched it.
  Vec2 synced_;
  // The velocity until the body exists.
  Vec2 pendingVelocity_;
  BodyType type_ = BodyType::kDynamic;
  float mass_ = 1;
  float gravityScale_ = 1;
  bool freezeRotation_ = true;
};

}  // namespace platform

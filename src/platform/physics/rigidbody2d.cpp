/*
 * Keeps a Box2D body and its game object in step. Values set before the body exists wait in
 * members until CreateBody applies them; later ones also go to Box2D, with a request to wake all
 * bodies. Around each simulated step PhysicsWorld calls PushPosition and then PullPosition, and
 * synced_ lets them tell a move by game code from one by physics.
 */
#include "platform/physics/rigidbody2d.h"

#include <string>

#include <box2d/box2d.h>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/plane.h"
#include "platform/template.h"

namespace platform {
namespace {

b2BodyType ToBox2D(BodyType type) {
  switch (type) {
    case BodyType::kStatic:
      return b2_staticBody;
    case BodyType::kKinematic:
      return b2_kinematicBody;
    case BodyType::kDynamic:
      return b2_dynamicBody;
  }
  return b2_dynamicBody;
}

}  // namespace

void Rigidbody2D::Awake() {
  world_ = &PhysicsWorld::Of(scene());
  world_->Add(*this);
}

void Rigidbody2D::OnDestroy() {
  // world_ is null if Awake never ran, and then there is no body to remove.
  if (world_ != nullptr) world_->Remove(*this);
}

void Rigidbody2D::SetBodyType(BodyType type) {
  type_ = type;
  if (body_ == nullptr) return;
  body_->SetType(ToBox2D(type));
  // SetType makes Box2D recompute the mass from the fixtures, as SetFixedRotation does, so mass_
  // has to be put back.
  ApplyMass();
  world_->WakeAll();
}

void Rigidbody2D::SetMass(float mass) {
  // The negated test refuses NaN as well as zero and negative values.
  if (!(mass > 0)) {
    Log::Write("The mass of the body of " + gameObject().name() + " must be above zero; kept " +
               std::to_string(mass_));
    return;
  }
  mass_ = mass;
  ApplyMass();
  if (body_ != nullptr) world_->WakeAll();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_ == nullptr) return;
  body_->SetGravityScale(scale);
  world_->WakeAll();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_ == nullptr) return;
  body_->SetFixedRotation(freeze);
  ApplyMass();
  world_->WakeAll();
}

Vec2 Rigidbody2D::velocity() const {
  if (body_ == nullptr) return pendingVelocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (body_ == nullptr) {
    pendingVelocity_ = velocity;
    return;
  }
  body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
  world_->WakeAll();
}

void Rigidbody2D::AddForce(Vec2 force) {
  // A force sent before the body exists is dropped, while AddImpulse keeps its effect as pending
  // velocity.
  if (body_ == nullptr) return;
  body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
  world_->WakeAll();
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  if (body_ != nullptr) {
    body_->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
    world_->WakeAll();
  } else if (type_ == BodyType::kDynamic) {
    // An impulse of 6 on a mass of 2 adds 3 to the velocity. The mass at the time of the call
    // counts; a later SetMass does not alter the result.
    pendingVelocity_ = {pendingVelocity_.x + impulse.x / mass_,
                        pendingVelocity_.y + impulse.y / mass_};
  }
}

void Rigidbody2D::ReadFields(const nlohmann::json& fields) {
  std::string type;
  ReadField(fields, "bodyType", type);
  if (type == "Dynamic") {
    SetBodyType(BodyType::kDynamic);
  } else if (type == "Kinematic") {
    SetBodyType(BodyType::kKinematic);
  } else if (type == "Static") {
    SetBodyType(BodyType::kStatic);
  } else if (!type.empty()) {
    Log::Write("Unknown body type " + type + " on " + gameObject().name() +
               "; the body type is unchanged");
  }
  // Each local starts from the current value, so a field that is not read keeps its setting. Going
  // through the setters applies their checks, so a mass of 0 is refused here too.
  float mass = mass_;
  ReadField(fields, "mass", mass);
  SetMass(mass);
  float gravityScale = gravityScale_;
  ReadField(fields, "gravityScale", gravityScale);
  SetGravityScale(gravityScale);
  bool freeze = freezeRotation_;
  ReadField(fields, "freezeRotation", freeze);
  SetFreezeRotation(freeze);
}

void Rigidbody2D::CreateBody(b2World& world) {
  // Recorded now so that the first PushPosition does not take the starting position for a move.
  synced_ = PlaneOf(gameObject().Position());
  b2BodyDef def;
  def.type = ToBox2D(type_);
  def.position.Set(synced_.x, synced_.y);
  def.linearVelocity.Set(pendingVelocity_.x, pendingVelocity_.y);
  def.gravityScale = gravityScale_;
  def.fixedRotation = freezeRotation_;
  def.enabled = Simulated();
  body_ = world.CreateBody(&def);
  ApplyMass();
}

void Rigidbody2D::DestroyBody(b2World& world) {
  world.DestroyBody(body_);
  body_ = nullptr;
}

void Rigidbody2D::ApplyMass() {
  if (body_ == nullptr || type_ != BodyType::kDynamic) return;
  // Starts again from what the fixtures give, so that repeated calls do not scale an already
  // scaled inertia. If they give mass 4 and inertia 2, a mass_ of 1 makes the inertia 0.5.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  data.I = data.mass > 0 ? data.I * mass_ / data.mass : 0;
  data.mass = mass_;
  body_->SetMassData(&data);
}

bool Rigidbody2D::Simulated() const {
  return enabled && gameObject().ActiveInHierarchy();
}

void Rigidbody2D::PushPosition() {
  const bool simulated = Simulated();
  if (simulated != body_->IsEnabled()) {
    body_->SetEnabled(simulated);
    world_->WakeAll();
  }
  const Vec2 position = PlaneOf(gameObject().Position());
  // Compared with synced_ and not with the body's own position, so rounding in the object's stored
  // position does not count as a move.
  if (position == synced_) return;
  body_->SetTransform(b2Vec2(position.x, position.y), body_->GetAngle());
  synced_ = position;
  world_->WakeAll();
}

void Rigidbody2D::PullPosition() {
  // Static bodies are not moved by the simulation and disabled ones take no part in it, so their
  // objects are left alone.
  if (type_ == BodyType::kStatic || !body_->IsEnabled()) return;
  const b2Vec2 p = body_->GetPosition();
  gameObject().SetPosition({p.x, p.y, gameObject().Position().z});
  // Read back: a parent's offset may round the stored value.
  synced_ = PlaneOf(gameObject().Position());
}

}  // namespace platform

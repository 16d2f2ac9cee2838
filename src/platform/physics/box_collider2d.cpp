/*
 * Keeps a Box2D fixture in step with a collider's fields and place in the scene. Awake registers
 * the collider with its PhysicsWorld; Sync then compares the shape given by Wanted with built_,
 * the one last built, and calls Detach and Build when they differ. The fixture sits on the body of
 * the nearest Rigidbody2D up the parent chain, or on a static body the collider owns.
 */
#include "platform/physics/box_collider2d.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/plane.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/template.h"

namespace platform {
namespace {

// Box2D needs a box with some area; smaller sizes are raised to this.
constexpr float kMinExtent = 0.01f;
constexpr float kFriction = 0.4f;

// A missing or null field leaves `out` alone silently; a malformed one does too, but is logged.
void ReadVec2(const nlohmann::json& fields, const char* key, Vec2& out) {
  auto it = fields.find(key);
  if (it == fields.end() || it->is_null()) return;
  if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return;
  }
  Log::Write(std::string("Field ") + key + " must be a pair of numbers: " + it->dump());
}

}  // namespace

void BoxCollider2D::Awake() {
  world_ = &PhysicsWorld::Of(scene());
  world_->Add(*this);
}

void BoxCollider2D::OnDestroy() {
  if (world_ != nullptr) world_->Remove(*this);
}

Rigidbody2D* BoxCollider2D::attachedRigidbody() const {
  // The cached answer may be null, which is as valid as a found body; a change of bodiesVersion_
  // is what forces a new walk up the parents.
  if (world_ != nullptr && attachedFor_ == world_->bodiesVersion_) return attached_;
  Rigidbody2D* found = nullptr;
  for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
    Rigidbody2D* body = o->GetComponent<Rigidbody2D>();
    // A Rigidbody2D that has no Box2D body at the moment is passed over, and the search goes on to
    // the parents.
    if (body != nullptr && body->body_ != nullptr) {
      found = body;
      break;
    }
  }
  if (world_ != nullptr) {
    attached_ = found;
    attachedFor_ = world_->bodiesVersion_;
  }
  return found;
}

void BoxCollider2D::ReadFields(const nlohmann::json& fields) {
  // Starts from the current size, so a missing or malformed "size" passes the check below
  // unchanged. One side at or below zero rejects both.
  Vec2 readSize = size;
  ReadVec2(fields, "size", readSize);
  if (readSize.x > 0 && readSize.y > 0) {
    size = readSize;
  } else {
    Log::Write("A box collider on " + gameObject().name() + " needs a size above zero");
  }
  ReadVec2(fields, "offset", offset);
  ReadField(fields, "isTrigger", isTrigger);
  ReadLayer(fields, "layer", layer);
  ReadLayerMask(fields, "collisionMask", collisionMask);
}

BoxCollider2D::Shape BoxCollider2D::Wanted() const {
  Shape shape;
  shape.owner = attachedRigidbody();
  shape.center = offset;
  if (shape.owner != nullptr) {
    // The fixture's centre is relative to the owner's body: with the collider's object at (5, 2),
    // the body's at (4, 2) and an offset of (0, 1), it is (1, 1). Moving the child against its
    // owner thus changes the shape and causes a rebuild, while moving both together does not.
    const Vec2 relative = PlaneOf(gameObject().Position() - shape.owner->gameObject().Position());
    shape.center = {offset.x + relative.x, offset.y + relative.y};
  }
  shape.size = {std::max(size.x, kMinExtent), std::max(size.y, kMinExtent)};
  shape.trigger = isTrigger;
  shape.layer = layer;
  shape.mask = collisionMask;
  return shape;
}

void BoxCollider2D::Sync(b2World& world) {
  const bool wanted = enabled && gameObject().ActiveInHierarchy();
  const Shape shape = wanted ? Wanted() : Shape{};
  // Comparing whole shapes also catches a change of owner. Detach has to run before Build, as it
  // needs built_ to find the body that holds the old fixture.
  if (fixture_ != nullptr && (!wanted || !(shape == built_))) {
    Detach(world);
    world_->WakeAll();
  }
  if (!wanted) return;
  if (fixture_ == nullptr) {
    Build(world, shape);
    world_->WakeAll();
    return;
  }
  // With an owner the fixture moves along with that body; just a static body of its own has to be
  // moved here, which needs no rebuild.
  if (ownBody_ == nullptr) return;
  const Vec2 position = PlaneOf(gameObject().Position());
  if (position == synced_) return;
  ownBody_->SetTransform(b2Vec2(position.x, position.y), 0);
  synced_ = position;
  world_->WakeAll();
}

void BoxCollider2D::Build(b2World& world, const Shape& shape) {
  b2Body* body = nullptr;
  if (shape.owner != nullptr) {
    body = shape.owner->body_;
  } else {
    synced_ = PlaneOf(gameObject().Position());
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(synced_.x, synced_.y);
    ownBody_ = world.CreateBody(&def);
    body = ownBody_;
  }
  b2PolygonShape box;
  // SetAsBox takes half extents, so a size of 2 by 1 passes 1 and 0.5. CreateFixture copies the
  // shape, which lets `box` be a local.
  box.SetAsBox(shape.size.x / 2, shape.size.y / 2, b2Vec2(shape.center.x, shape.center.y), 0);
  b2FixtureDef def;
  def.shape = &box;
  def.isSensor = shape.trigger;
  // Triggers add no mass, so they do not shift a body's centre.
  def.density = shape.trigger ? 0.f : 1.f;
  def.friction = kFriction;
  // Leads from a Box2D fixture back to its collider.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  fixture_ = body->CreateFixture(&def);
  built_ = shape;
  // Box2D recomputes a body's mass from its fixtures' densities when they come or go, so ApplyMass
  // follows both here and in Detach.
  if (shape.owner != nullptr) shape.owner->ApplyMass();
}

void BoxCollider2D::Detach(b2World& world) {
  if (fixture_ == nullptr) return;
  if (ownBody_ != nullptr) {
    // Destroying the body destroys its fixture too, so that is not destroyed separately.
    world.DestroyBody(ownBody_);
    ownBody_ = nullptr;
  } else {
    built_.owner->body_->DestroyFixture(fixture_);
    built_.owner->ApplyMass();
  }
  fixture_ = nullptr;
  built_ = Shape{};
}

}  // namespace platform

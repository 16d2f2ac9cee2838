/*
 * Runs a scene's Box2D world in fixed steps and answers circle queries against it. Step turns
 * frame time into calls of StepOnce, which syncs the objects into Box2D, simulates, copies
 * positions back and delivers trigger events. Bodies and colliders are held as plain pointers
 * between Add and Remove, so each must be removed before it dies. Contact callbacks only queue
 * events, because the world is locked while it steps.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <box2d/box2d.h>

#include "platform/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace platform {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Frame deltas are floats; a frame of exactly one step must not miss it by rounding.
constexpr double kStepTolerance = 1e-6;

// Relies on each fixture carrying the address of its BoxCollider2D in its user data.
BoxCollider2D& ColliderOf(b2Fixture* fixture) {
  return *reinterpret_cast<BoxCollider2D*>(fixture->GetUserData().pointer);
}

}  // namespace

// Box2D's hooks: layer filtering on all 32 layers (Box2D's own filter has 16 bits), and
// the begin and end of trigger contacts, handed to the event queue.
struct PhysicsWorld::Callbacks : b2ContactListener, b2ContactFilter {
  explicit Callbacks(TriggerEvents& e) : events(e) {}

  // Both sides must accept the other's layer; if one mask lacks it there is no contact, and so no
  // trigger event either.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const BoxCollider2D& ca = ColliderOf(a);
    const BoxCollider2D& cb = ColliderOf(b);
    return (ca.collisionMask & Layers::Mask(cb.layer)) != 0 &&
           (cb.collisionMask & Layers::Mask(ca.layer)) != 0;
  }
  void BeginContact(b2Contact* contact) override {
    if (!IsTrigger(*contact)) return;
    events.Begin(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
  }
  void EndContact(b2Contact* contact) override {
    if (!IsTrigger(*contact)) return;
    events.End(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
  }
  static bool IsTrigger(b2Contact& contact) {
    return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
  }

  TriggerEvents& events;
};

// Members are built in declaration order: callbacks_ refers to events_, and world_ keeps raw
// pointers to callbacks_, so the world is destroyed first.
PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(&scene),
      callbacks_(std::make_unique<Callbacks>(events_)),
      world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
  world_->SetContactListener(callbacks_.get());
  world_->SetContactFilter(callbacks_.get());
  scene.AddSystem(this);
}

PhysicsWorld::~PhysicsWorld() {
  scene_->RemoveSystem(this);
}

Vec2 PhysicsWorld::gravity() const {
  const b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
  world_->SetGravity(b2Vec2(gravity.x, gravity.y));
  // Box2D does not apply gravity to sleeping bodies, so without this a resting body would ignore
  // the change.
  WakeAll();
}

void PhysicsWorld::Step(float deltaSeconds) {
  accumulator_ += deltaSeconds;
  const int due = static_cast<int>((accumulator_ + kStepTolerance) / kStepSeconds);
  // All due steps are subtracted, even those the cap drops, so a stall is not caught up later: a 2
  // s frame has 120 due and runs 60. A 0.04 s frame runs 2 steps and carries about 0.0067 s over.
  accumulator_ -= due * kStepSeconds;
  for (int i = 0; i < std::min(due, kMaxStepsPerFrame); ++i) StepOnce();
}

void PhysicsWorld::StepOnce() {
  Sync();
  // Checked after Sync, which may just have woken the bodies.
  const bool awake = std::any_of(bodies_.begin(), bodies_.end(), [](const Rigidbody2D* body) {
    return body->body_->IsEnabled() && body->body_->IsAwake();
  });
  if (awake) {
    world_->SetContinuousPhysics(NeedsContinuous());
    world_->Step(static_cast<float>(kStepSeconds), kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* body : bodies_) body->PullPosition();
  }
  // Runs even when the world did not step, so pairs at rest still get their Stay.
  events_.QueueStays();
  events_.Deliver();
}

void PhysicsWorld::Sync() {
  for (Rigidbody2D* body : bodies_) body->PushPosition();
  for (BoxCollider2D* collider : colliders_) collider->Sync(*world_);
  // Read after the loops, because PushPosition can ask for the wake itself.
  if (!wakeAll_) return;
  wakeAll_ = false;
  for (Rigidbody2D* body : bodies_) body->body_->SetAwake(true);
}

bool PhysicsWorld::NeedsContinuous() const {
  // A body is safe while one step moves it less than half the thinnest solid collider:
  // it cannot pass through anything it could hit.
  float thinnest = std::numeric_limits<float>::max();
  for (const BoxCollider2D* collider : colliders_) {
    if (collider->fixture_ == nullptr || collider->built_.trigger) continue;
    thinnest = std::min({thinnest, collider->built_.size.x, collider->built_.size.y});
  }
  const float step = static_cast<float>(kStepSeconds);
  const float gravity = world_->GetGravity().Length();
  return std::any_of(bodies_.begin(), bodies_.end(), [&](const Rigidbody2D* body) {
    const b2Body& b = *body->body_;
    if (b.GetType() == b2_staticBody || !b.IsEnabled() || !b.IsAwake()) return false;
    const float speed =
        b.GetLinearVelocity().Length() + std::abs(b.GetGravityScale()) * gravity * step;
    // With a thinnest side of 0.2 the limit is 0.1 per step, reached at 6 units per second.
    // Without a solid collider, thinnest stays at the float maximum and the slower, continuous
    // mode is not needed.
    return speed * step >= thinnest / 2;
  });
}

void PhysicsWorld::Add(Rigidbody2D& body) {
  body.CreateBody(*world_);
  bodies_.push_back(&body);
  ++bodiesVersion_;
  WakeAll();
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
  // Destroying a Box2D body also frees its fixtures, so the colliders let go of theirs first; they
  // stay listed in colliders_.
  for (BoxCollider2D* collider : colliders_) {
    if (collider->built_.owner == &body) collider->Detach(*world_);
  }
  body.DestroyBody(*world_);
  std::erase(bodies_, &body);
  ++bodiesVersion_;
  WakeAll();
}

void PhysicsWorld::Add(BoxCollider2D& collider) {
  // Box2D is not touched here; the collider meets the world at the next Sync.
  colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(BoxCollider2D& collider) {
  collider.Detach(*world_);
  // Drops the pairs that still point to the collider, which would dangle once it is gone.
  events_.Forget(collider);
  std::erase(colliders_, &collider);
  WakeAll();
}

bool PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask,
                                 bool includeTriggers) {
  // Written as a negation so that a NaN radius is refused too.
  if (!(radius >= 0) || !std::isfinite(radius) || !std::isfinite(center.x) ||
      !std::isfinite(center.y)) {
    Log::Write("A circle overlap query needs a finite centre and a radius of zero or more");
    return false;
  }
  Sync();
  struct Query : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      if (fixture->IsSensor() && !includeTriggers) return true;
      if ((Layers::Mask(ColliderOf(fixture).layer) & mask) == 0) return true;
      // QueryAABB goes by enlarged bounding boxes, so the real shapes are tested here. The
      // circle's centre is already in world coordinates, hence the identity transform. Returning
      // false ends the search at the first hit.
      found = b2TestOverlap(&circle, 0, fixture->GetShape(), 0, b2Transform(b2Vec2_zero, b2Rot(0)),
                            fixture->GetBody()->GetTransform());
      return !found;
    }
    b2CircleShape circle;
    std::uint32_t mask = 0;
    bool includeTriggers = false;
    bool found = false;
  } query;
  query.circle.m_p.Set(center.x, center.y);
  query.circle.m_radius = radius;
  query.mask = layerMask;
  query.includeTriggers = includeTriggers;
  b2AABB box;
  box.lowerBound.Set(center.x - radius, center.y - radius);
  box.upperBound.Set(center.x + radius, center.y + radius);
  world_->QueryAABB(&query, box);
  return query.found;
}

}  // namespace platform

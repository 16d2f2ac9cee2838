/*
 * Drives the physics world through a Runtime and checks motion, trigger callbacks, overlap queries
 * and the loading of component fields. The PhysicsTest fixture builds objects from box colliders
 * and optional bodies, and its recorders write the callbacks they get to one shared log. Tests
 * place objects, move time on with Frames, which runs frames of one physics step, or with Advance,
 * which takes seconds, and then compare positions and the log. Tests that need a fresh clock or an
 * empty scene for each case create their own Runtime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_components.h"
#include "platform/physics/physics_query.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/trigger_listener.h"
#include "platform/runtime.h"
#include "platform/template.h"

namespace platform {
namespace {

// Frames of exactly this length run one physics step each, which lets tests predict the number of
// Stay callbacks.
constexpr double kStep = PhysicsWorld::kStepSeconds;

// One trigger callback as heard: who heard it, which kind, and what it said.
struct Heard {
  std::string receiver;
  std::string kind;
  std::string other;
  std::string tag;
  int layer;
  // Compares all five fields, so tests can check whole logs with one comparison.
  friend bool operator==(const Heard&, const Heard&) = default;
};

// Writes every trigger callback of its object to a log that outlives it.
class TriggerRecorder : public Component, public TriggerListener {
 public:
  explicit TriggerRecorder(std::vector<Heard>& log) : log_(&log) {}
  void OnTriggerEnter2D(const Contact2D& c) override { Note("Enter", c); }
  void OnTriggerStay2D(const Contact2D& c) override { Note("Stay", c); }
  void OnTriggerExit2D(const Contact2D& c) override { Note("Exit", c); }

 private:
  void Note(const char* kind, const Contact2D& c) {
    // Names and tag are copied into strings, so an entry stays readable after the objects it
    // speaks of are destroyed.
    log_->push_back({gameObject().name(), kind, c.other->name(), c.tag, c.layer});
  }
  std::vector<Heard>* log_;
};

// The kinds heard by one receiver, in order.
std::vector<std::string> KindsHeardBy(const std::vector<Heard>& log, const std::string& who) {
  std::vector<std::string> kinds;
  for (const Heard& h : log) {
    if (h.receiver == who) kinds.push_back(h.kind);
  }
  return kinds;
}

class PhysicsTest : public testing::Test {
 protected:
  // A box collider on the object, with a dynamic body when asked.
  GameObject& Make(const std::string& name, const std::string& tag, Vec3 position, int layer,
                   bool body, Vec2 size = {1, 1}, bool trigger = false) {
    GameObject& object = scene.CreateObject(name, tag);
    // Placed before the body and collider are added, so neither ever exists at the origin first.
    object.SetPosition(position);
    if (body) object.AddComponent<Rigidbody2D>();
    auto& collider = object.AddComponent<BoxCollider2D>();
    collider.size = size;
    collider.layer = layer;
    collider.isTrigger = trigger;
    return object;
  }
  // A static floor 20 wide whose top is at y = 0.5.
  GameObject& Ground() {
    return Make("Floor", "Ground", {0, 0, 0}, Layers::Ground, false, {20, 1});
  }
  // A still trigger zone, 2 by 2, that hears its contacts.
  GameObject& Zone(Vec3 position) {
    // Its edges lie 1 from its centre and those of a Mover 0.5, so along one axis the two overlap
    // while their centres are less than 1.5 apart.
    GameObject& zone = Make("Zone", "Hazard", position, Layers::Hazard, false, {2, 2}, true);
    zone.AddComponent<TriggerRecorder>(heard);
    return zone;
  }
  // A weightless dynamic body that hears its contacts.
  GameObject& Mover(Vec3 position) {
    GameObject& mover = Make("Mover", "Player", position, Layers::Player, true);
    // Without gravity it stays where a test puts it, or keeps the velocity it was given.
    mover.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    mover.AddComponent<TriggerRecorder>(heard);
    return mover;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(kStep);
  }

  Runtime runtime;
  // Bound to the runtime's scene, so it must stay declared after runtime.
  Scene& scene = runtime.scene();
  std::vector<Heard> heard;
};

TEST_F(PhysicsTest, FallingBoxLandsOnStaticGroundAndRests) {
  Ground();
  GameObject& box = Make("Box", "Untagged", {0, 5, 2}, Layers::Default, true);
  auto& body = *box.GetComponent<Rigidbody2D>();

  runtime.Advance(0.5);
  // Half a second of free fall covers about 1.2 units, from 5 to about 3.8, and reaches a speed of
  // about 4.9.
  EXPECT_LT(box.Position().y, 4.0f);
  EXPECT_LT(body.velocity().y, -3.0f);

  runtime.Advance(3);
  // At rest the centre lies at the floor's top, 0.5, plus half the box, 0.5.
  EXPECT_NEAR(box.Position().y, 1.0f, 0.03f);
  EXPECT_NEAR(box.Position().x, 0.0f, 1e-4f);
  // Physics works in x and y only, and the depth set by the game must survive it unchanged.
  EXPECT_EQ(box.Position().z, 2.0f);
  EXPECT_NEAR(std::hypot(body.velocity().x, body.velocity().y), 0.0f, 0.01f);
}

TEST_F(PhysicsTest, GravityIsSettable) {
  auto& world = PhysicsWorld::Of(scene);
  EXPECT_EQ(world.gravity(), (Vec2{0, -9.81f}));
  world.SetGravity({0, 2});
  GameObject& box = Make("Box", "Untagged", {0, 0, 0}, Layers::Default, true);
  runtime.Advance(1);
  // From rest, an acceleration of 2 for one second moves the box 2 / 2 = 1 unit up.
  EXPECT_NEAR(box.Position().y, 1.0f, 0.03f);
}

TEST_F(PhysicsTest, TheSameGameTimeGivesTheSameMotionAtAnyFrameRate) {
  std::vector<float> heights;
  // The frame lengths go from short frames to a quarter of a second, which has to be split into
  // many steps.
  for (double frame : {1.0 / 120, 1.0 / 60, 1.0 / 30, 0.1, 0.25}) {
    Runtime own;
    GameObject& box = own.scene().CreateObject("Box");
    box.SetPosition({0, 10, 0});
    box.AddComponent<Rigidbody2D>();
    box.AddComponent<BoxCollider2D>();
    own.Advance(1, frame);
    heights.push_back(box.Position().y);
  }
  // Exact equality, not nearness: each frame rate must run the same steps, or rounding alone would
  // make the heights differ.
  for (float h : heights) EXPECT_EQ(h, heights.front());
  // Free fall gives 10 - 4.905 = 5.095; the tolerance leaves room for the error of moving in
  // steps.
  EXPECT_NEAR(heights.front(), 10 - 9.81f / 2, 0.1f);
}

TEST_F(PhysicsTest, NothingMovesOrIsHeardWhileTimeStandsStill) {
  GameObject& box = Make("Box", "Untagged", {0, 5, 0}, Layers::Default, true);
  auto& body = *box.GetComponent<Rigidbody2D>();
  // Far enough from the falling box not to touch it. Zone and Mover overlap from the start, so
  // Stay callbacks keep coming as long as steps run.
  Zone({5, 0, 0});
  Mover({5, 0, 0});
  runtime.Advance(0.2);
  const Vec3 position = box.Position();
  const Vec2 velocity = body.velocity();
  const std::size_t heardBefore = heard.size();

  // Frames still run at scale 0, but no game time passes, so there must be no step, no movement
  // and no callback.
  runtime.clock().SetTimeScale(0);
  runtime.Advance(1);
  EXPECT_EQ(box.Position(), position);
  EXPECT_EQ(body.velocity(), velocity);
  EXPECT_EQ(heard.size(), heardBefore);

  runtime.clock().SetTimeScale(1);
  runtime.Advance(0.1);
  EXPECT_LT(box.Position().y, position.y);
  EXPECT_GT(heard.size(), heardBefore);
}

TEST_F(PhysicsTest, TriggerContactIsHeardAsEnterStayExitOnBothSides) {
  Zone({0, 0, 0});
  GameObject& mover = Mover({-10, 0, 0});
  // Contacts are checked while the two are still apart, so the Enter below can only come from the
  // move.
  Frames(2);
  EXPECT_TRUE(heard.empty());

  // Centres 0.5 apart overlap. The four frames give Enter and three Stays; after the move to 10
  // the first frame gives Exit and the other two nothing.
  mover.SetPosition({0.5f, 0, 0});
  Frames(4);
  mover.SetPosition({10, 0, 0});
  Frames(3);

  const std::vector<std::string> sequence{"Enter", "Stay", "Stay", "Stay", "Exit"};
  EXPECT_EQ(KindsHeardBy(heard, "Mover"), sequence);
  EXPECT_EQ(KindsHeardBy(heard, "Zone"), sequence);
  for (const Heard& h : heard) {
    if (h.receiver == "Mover") {
      // The kind is copied from the entry itself, as the sequence was checked above; this compares
      // the rest. Each side must be told the other's name, tag and layer.
      EXPECT_EQ(h, (Heard{"Mover", h.kind, "Zone", "Hazard", Layers::Hazard}));
    } else {
      EXPECT_EQ(h, (Heard{"Zone", h.kind, "Mover", "Player", Layers::Player}));
    }
  }
}

TEST_F(PhysicsTest, ATriggerMovedOntoABodyAtRestIsHeard) {
  Ground();
  GameObject& box = Make("Box", "Player", {0, 1, 0}, Layers::Player, true);
  // Three seconds let the box come to rest, so the contact has to be noticed although only the
  // zone moves.
  runtime.Advance(3);
  GameObject& zone = Zone({-10, 1, 0});
  Frames(1);
  ASSERT_TRUE(heard.empty());

  zone.SetPosition({0, 1, 0});
  Frames(1);
  // The zone overlaps the floor as well, but neither has a body, so only the box is reported.
  EXPECT_EQ(heard, (std::vector<Heard>{{"Zone", "Enter", "Box", "Player", Layers::Player}}));
  // The trigger must not push the box it covers.
  EXPECT_NEAR(box.Position().y, 1.0f, 0.03f);
}

TEST_F(PhysicsTest, ABodyAtRestWakesForEveryChangeThatMovesIt) {
  // Each change comes after the body has lain still long enough to sleep.
  struct Case {
    const char* name;
    void (*change)(GameObject& box, GameObject& ground);
    // False means that the body must fall instead; each change has to move it one way or the
    // other.
    bool rises;
  };
  const Case cases[] = {
      {"velocity set",
       [](GameObject& box, GameObject&) {
         box.GetComponent<Rigidbody2D>()->SetVelocity({0, 4});
       },
       true},
      {"impulse",
       [](GameObject& box, GameObject&) {
         box.GetComponent<Rigidbody2D>()->AddImpulse({0, 4});
       },
       true},
      {"lifted by game code",
       [](GameObject& box, GameObject&) {
         box.SetPosition({0, 3, 0});
       },
       false},
      {"ground deactivated", [](GameObject&, GameObject& ground) { ground.SetActive(false); },
       false},
      {"ground moved away",
       [](GameObject&, GameObject& ground) {
         ground.SetPosition({0, -5, 0});
       },
       false},
      {"gravity turned upwards",
       [](GameObject& box, GameObject&) {
         PhysicsWorld::Of(box.scene()).SetGravity({0, 5});
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, so a changed gravity or a moved floor does not reach the next
    // one.
    Runtime own;
    Scene& scene = own.scene();
    GameObject& ground = scene.CreateObject("Floor");
    ground.AddComponent<BoxCollider2D>().size = {20, 1};
    GameObject& box = scene.CreateObject("Box");
    box.SetPosition({0, 1, 0});
    box.AddComponent<Rigidbody2D>();
    box.AddComponent<BoxCollider2D>();
    own.Advance(3);
    ASSERT_NEAR(box.Position().y, 1.0f, 0.03f);
    c.change(box, ground);
    // Read after the change, so that the lift to y = 3 does not itself count as movement.
    const float before = box.Position().y;
    // Long enough to show: free fall covers about 0.44 units in this time and the upward gravity
    // of 5 about 0.22, both beyond the 0.1 asked for.
    own.Advance(0.3);
    if (c.rises) {
      EXPECT_GT(box.Position().y, before + 0.1f);
    } else {
      EXPECT_LT(box.Position().y, before - 0.1f);
    }
  }
}

TEST_F(PhysicsTest, AFastBodyDoesNotPassThroughAThinFloor) {
  // 250 units a second: four units a step, against a floor a tenth of a unit thick.
  GameObject& floor = Make("Floor", "Ground", {0, 0, 0}, Layers::Ground, false, {20, 0.1f});
  GameObject& box = Make("Box", "Untagged", {0, 20, 0}, Layers::Default, true, {0.5f, 0.5f});
  box.GetComponent<Rigidbody2D>()->SetVelocity({0, -250});
  runtime.Advance(1);
  EXPECT_GT(box.Position().y, floor.Position().y);
  // The resting height is half the floor, 0.05, plus half the box, 0.25.
  EXPECT_NEAR(box.Position().y, 0.3f, 0.05f);
}

TEST_F(PhysicsTest, ABodyMovedByItsVelocityPassesThroughATrigger) {
  Zone({0, 0, 0});
  GameObject& mover = Mover({-4, 0, 0});
  // At 8 units a second it goes from x = -4 to about 4 and overlaps the zone between -1.5 and 1.5,
  // for about three eighths of a second.
  mover.GetComponent<Rigidbody2D>()->SetVelocity({8, 0});
  runtime.Advance(1);

  std::vector<std::string> kinds = KindsHeardBy(heard, "Mover");
  // Stops the test here if too little was heard, because front() and back() need entries. The
  // exact number of Stays is left open.
  ASSERT_GE(kinds.size(), 3u);
  EXPECT_EQ(kinds.front(), "Enter");
  EXPECT_EQ(kinds.back(), "Exit");
  // Leaves out the first and last entries, which were checked as Enter and Exit.
  for (std::size_t i = 1; i + 1 < kinds.size(); ++i) EXPECT_EQ(kinds[i], "Stay");
  EXPECT_GT(mover.Position().x, 3.0f);
}

// On Enter, destroys the other object and starts a new body moving upwards.
class Spawner : public Component, public TriggerListener {
 public:
  void OnTriggerEnter2D(const Contact2D& c) override {
    // Destroys the other object while its contact is still being delivered, the hardest moment for
    // the code that sends the callbacks.
    scene().Destroy(*c.other);
    GameObject& spark = scene().CreateObject("Spark");
    spark.SetPosition({0, 20, 0});
    auto& body = spark.AddComponent<Rigidbody2D>();
    body.SetGravityScale(0);
    spark.AddComponent<BoxCollider2D>();
    // Comes before the new body has been through any step, and must still take effect.
    body.AddImpulse({0, 3});
    sparks.push_back(&spark);
  }
  std::vector<GameObject*> sparks;
};

TEST_F(PhysicsTest, ListenersRunAfterTheStepAndMayDestroyAndCreateBodies) {
  GameObject& zone = Zone({0, 0, 0});
  auto& spawner = zone.AddComponent<Spawner>();
  Mover({0, 0, 0});
  // The two overlap from the start, so the first step already brings the Enter that sets off the
  // spawner.
  Frames(1);
  ASSERT_EQ(spawner.sparks.size(), 1u);
  EXPECT_EQ(scene.FindByName("Mover"), nullptr);

  Frames(30);
  ASSERT_EQ(spawner.sparks.size(), 1u);
  // The spark moves 3 units a second for the 30 frames after the one that created it, so none of
  // its steps may be lost or added.
  EXPECT_NEAR(spawner.sparks[0]->Position().y, 20 + 3 * 30 * kStep, 1e-3);
  // Each side may have heard the first Enter, but the destroyed mover must cause no Stay or Exit
  // in the 30 frames since.
  EXPECT_LE(KindsHeardBy(heard, "Zone").size(), 1u);
  EXPECT_LE(KindsHeardBy(heard, "Mover").size(), 1u);
}

// On Enter, adds a recorder to its own object.
class Recruiter : public Component, public TriggerListener {
 public:
  explicit Recruiter(std::vector<Heard>& log) : log_(&log) {}
  void OnTriggerEnter2D(const Contact2D&) override {
    // Adds a listener to the very object whose listeners are being called, so the delivery must
    // cope with a list that grows.
    gameObject().AddComponent<TriggerRecorder>(*log_);
  }

 private:
  std::vector<Heard>* log_;
};

TEST_F(PhysicsTest, AListenerAddedDuringAnEventHearsFromTheNextEventOn) {
  GameObject& zone = Make("Zone", "Hazard", {0, 0, 0}, Layers::Hazard, false, {2, 2}, true);
  zone.AddComponent<Recruiter>(heard);
  GameObject& mover = Mover({-10, 0, 0});
  Frames(1);
  mover.SetPosition({0.5f, 0, 0});
  Frames(3);
  // The three frames bring Enter, Stay and Stay. The recorder is born during the Enter and must
  // not hear it, so only the two Stays remain.
  EXPECT_EQ(KindsHeardBy(heard, "Zone"), (std::vector<std::string>{"Stay", "Stay"}));
}

TEST_F(PhysicsTest, DestroyingAnObjectMidContactDeliversNothingToOrAboutIt) {
  struct Arrangement {
    const char* what;
    // Decides whether the body is added to the doomed object before or after the collider; both
    // orders must clean up alike.
    bool bodyBeforeCollider;
    // Swaps the roles: the zone becomes solid, and a child of the doomed object carries the
    // trigger while the body stays on the parent.
    bool triggerOnChild;
  };
  for (const Arrangement& a : {Arrangement{"body, then collider", true, false},
                               Arrangement{"collider, then body", false, false},
                               Arrangement{"trigger on a child", true, true}}) {
    SCOPED_TRACE(a.what);
    Runtime own;
    Scene& s = own.scene();
    std::vector<Heard> log;
    GameObject& zone = s.CreateObject("Zone", "Hazard");
    auto& area = zone.AddComponent<BoxCollider2D>();
    area.size = {4, 4};
    area.isTrigger = !a.triggerOnChild;
    zone.AddComponent<TriggerRecorder>(log);

    GameObject& doomed = s.CreateObject("Doomed", "Enemy");
    // Without a child, part is just another name for the doomed object, so the code below serves
    // all three arrangements.
    GameObject& part = a.triggerOnChild ? s.CreateObject("Part", "Enemy", &doomed) : doomed;
    if (a.bodyBeforeCollider) doomed.AddComponent<Rigidbody2D>().SetGravityScale(0);
    auto& collider = part.AddComponent<BoxCollider2D>();
    collider.isTrigger = a.triggerOnChild;
    if (!a.bodyBeforeCollider) doomed.AddComponent<Rigidbody2D>().SetGravityScale(0);
    part.AddComponent<TriggerRecorder>(log);
    for (int i = 0; i < 3; ++i) own.Frame(kStep);
    // Makes sure that the contact is alive before the object goes; otherwise the silence checked
    // below would prove nothing.
    ASSERT_EQ(KindsHeardBy(log, part.name()), (std::vector<std::string>{"Enter", "Stay", "Stay"}));

    s.Destroy(doomed);
    log.clear();
    for (int i = 0; i < 5; ++i) own.Frame(kStep);
    EXPECT_EQ(s.FindByName("Doomed"), nullptr);
    // The zone hears no Exit either. This differs from deactivation, where the side that stays is
    // told.
    EXPECT_TRUE(log.empty());
  }
}

TEST_F(PhysicsTest, DeactivatedObjectsLeaveTheirTriggersAndComeBackWhenActivated) {
  Zone({0, 0, 0});
  GameObject& mover = Mover({0, 0, 0});
  Frames(2);
  heard.clear();

  mover.SetActive(false);
  Frames(2);
  // Only the zone hears the Exit, and only once in two frames; the inactive mover is told nothing.
  EXPECT_EQ(heard, (std::vector<Heard>{{"Zone", "Exit", "Mover", "Player", Layers::Player}}));

  heard.clear();
  mover.SetActive(true);
  Frames(1);
  // Coming back counts as a new contact, so both sides hear Enter and not a further Stay.
  EXPECT_EQ(KindsHeardBy(heard, "Zone"), (std::vector<std::string>{"Enter"}));
  EXPECT_EQ(KindsHeardBy(heard, "Mover"), (std::vector<std::string>{"Enter"}));
}

TEST_F(PhysicsTest, ImpulseChangesVelocityByImpulseOverMass) {
  PhysicsWorld::Of(scene).SetGravity({0, 0});
  struct Case {
    float mass;
    Vec2 impulse;
    // Varies independently of the mass, to show that the mass set on the body counts and not the
    // collider's area.
    Vec2 colliderSize;
  };
  for (const Case& c : {Case{1, {2, 4}, {1, 1}}, Case{2, {2, 4}, {1, 1}},
                        Case{0.5f, {3, -1}, {3, 2}}, Case{4, {0, 10}, {0.2f, 0.2f}}}) {
    SCOPED_TRACE(c.mass);
    GameObject& box = Make("Box", "Untagged", {0, 0, 0}, Layers::Default, true, c.colliderSize);
    auto& body = *box.GetComponent<Rigidbody2D>();
    body.SetMass(c.mass);
    // Lets the body go through a step first, so the impulse meets one that is already in the
    // world.
    Frames(1);
    body.AddImpulse(c.impulse);
    // For a mass of 2, the impulse {2, 4} gives the velocity {1, 2}.
    const Vec2 expected{c.impulse.x / c.mass, c.impulse.y / c.mass};
    // Read before any further step: the new velocity must be visible at once, and the frame that
    // follows must not change it.
    EXPECT_NEAR(body.velocity().x, expected.x, 1e-5f);
    EXPECT_NEAR(body.velocity().y, expected.y, 1e-5f);
    Frames(1);
    EXPECT_NEAR(body.velocity().y, expected.y, 1e-5f);
    // The next box starts at the same place, so this one has to be gone, or the two would push
    // each other apart.
    scene.Destroy(box);
    Frames(1);
  }
}

TEST_F(PhysicsTest, EachBodyTypeMovesItsOwnWay) {
  struct Case {
    BodyType type;
    bool moves;
    bool falls;
  };
  for (const Case& c :
       {Case{BodyType::kDynamic, true, true}, Case{BodyType::kKinematic, true, false},
        Case{BodyType::kStatic, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    GameObject& box = Make("Box", "Untagged", {0, 0, 0}, Layers::Default, true);
    auto& body = *box.GetComponent<Rigidbody2D>();
    // The body starts out dynamic and changes its type before the first step.
    body.SetBodyType(c.type);
    body.SetVelocity({2, 0});
    runtime.Advance(1);
    // A velocity of 2 for one second gives 2 units. A static body keeps its place although a
    // velocity was set.
    EXPECT_NEAR(box.Position().x, c.moves ? 2.0f : 0.0f, 0.01f);
    if (c.falls) {
      EXPECT_LT(box.Position().y, -4.0f);
    } else {
      // Exact, since gravity must not touch these bodies at all.
      EXPECT_EQ(box.Position().y, 0.0f);
    }
    scene.Destroy(box);
    Frames(1);
  }
}

TEST_F(PhysicsTest, CollisionMasksDecideWhatMeets) {
  Ground();
  GameObject& ghost = Make("Ghost", "Untagged", {0, 2, 0}, Layers::Player, true);
  // Clears only the floor's bit. The floor's own mask still allows everything, so a refusal by one
  // side is enough to let the ghost fall through.
  ghost.GetComponent<BoxCollider2D>()->collisionMask = Layers::All & ~Layers::Mask(Layers::Ground);
  GameObject& zone = Zone({10, 0, 0});
  // Here the trigger is the side that refuses: the mover is on the Player layer, which this mask
  // leaves out.
  zone.GetComponent<BoxCollider2D>()->collisionMask = Layers::Mask(Layers::Enemy);
  Mover({10, 0, 0});
  runtime.Advance(1);
  EXPECT_LT(ghost.Position().y, -1.0f);
  EXPECT_TRUE(heard.empty());
}

TEST_F(PhysicsTest, OverlapCircleSeesOnlyLayersInTheMask) {
  Ground();
  Make("Wall", "Enemy", {10, 0, 0}, Layers::Enemy, false);
  // A trigger on the same layer as the floor, so that only the `triggers` argument decides whether
  // a query finds it.
  Make("Pad", "Ground", {20, 0, 0}, Layers::Ground, false, {1, 1}, true);
  const std::uint32_t ground = Layers::Mask(Layers::Ground);
  const std::uint32_t enemy = Layers::Mask(Layers::Enemy);
  struct Case {
    Vec2 center;
    float radius;
    std::uint32_t mask;
    bool triggers;
    bool expected;
  };
  // The floor's top is at 0.5. From y = 0.6 a radius of 0.2 reaches down to 0.4 and touches it;
  // from 1.0 it reaches only 0.8 and misses, while 0.6 reaches 0.4 again.
  for (const Case& c :
       {Case{{0, 0.6f}, 0.2f, ground, false, true}, Case{{0, 0.6f}, 0.2f, enemy, false, false},
        Case{{0, 0.6f}, 0.2f, ground | enemy, false, true},
        Case{{0, 1.0f}, 0.2f, ground, false, false}, Case{{0, 1.0f}, 0.6f, ground, false, true},
        Case{{10, 0}, 0.1f, enemy, false, true}, Case{{20, 0}, 0.1f, ground, false, false},
        Case{{20, 0}, 0.1f, ground, true, true}, Case{{20, 0}, 0.1f, enemy, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.center.x << "," << c.center.y << " r" << c.radius);
    EXPECT_EQ(OverlapCircle(scene, c.center, c.radius, c.mask, c.triggers), c.expected);
  }
  Log::BeginCapture();
  // The centre lies inside the floor, so only the negative radius can make this false. The call
  // must also log a single line.
  EXPECT_FALSE(OverlapCircle(scene, Vec2{0, 0}, -1, Layers::All));
  EXPECT_EQ(Log::EndCapture().size(), 1u);
}

TEST_F(PhysicsTest, OverlapCircleSeesPositionsSetInThisFrame) {
  GameObject& floor = Ground();
  const std::uint32_t ground = Layers::Mask(Layers::Ground);
  // The depth of 5 is ignored: the floor lies at 0 and is still found.
  EXPECT_TRUE(OverlapCircle(scene, Vec3{0, 0, 5}, 0.1f, ground));
  floor.SetPosition({0, -10, 0});
  // No frame runs between the move and the query, so the query itself has to take in the new
  // position.
  EXPECT_FALSE(OverlapCircle(scene, Vec3{0, 0, 5}, 0.1f, ground));
  EXPECT_TRUE(OverlapCircle(scene, Vec3{0, -10, 5}, 0.1f, ground));
}

TEST_F(PhysicsTest, GroundCheckChildMovesWithItsBodyAndFeelsTheGround) {
  Ground();
  // Collider before body, as template data may list them: it still joins the body.
  GameObject& hero = scene.CreateObject("Hero", "Player");
  hero.SetPosition({0, 4, 0});
  auto& shape = hero.AddComponent<BoxCollider2D>();
  shape.size = {1, 2};
  shape.layer = Layers::Player;
  auto& body = hero.AddComponent<Rigidbody2D>();
  GameObject& feet = scene.CreateObject("GroundCheck", "Untagged", &hero);
  feet.SetLocalPosition({0, -1, 0});
  auto& sensor = feet.AddComponent<BoxCollider2D>();
  sensor.size = {0.8f, 0.2f};
  sensor.isTrigger = true;
  sensor.layer = Layers::Player;
  feet.AddComponent<TriggerRecorder>(heard);
  // The sensor sits on a child without a body of its own, so it belongs to the parent's.
  EXPECT_EQ(sensor.attachedRigidbody(), &body);
  const std::uint32_t ground = Layers::Mask(Layers::Ground);

  runtime.Advance(2);
  // Floor top 0.5 plus half the hero's height, 1. The sensor's centre is then at about 0.5 and it
  // spans 0.4 to 0.6, across the floor's top.
  EXPECT_NEAR(hero.Position().y, 1.5f, 0.03f);
  ASSERT_FALSE(heard.empty());
  // The sensor also overlaps the hero's own box, but both belong to one body, so the first thing
  // heard is the floor.
  EXPECT_EQ(heard.front(), (Heard{"GroundCheck", "Enter", "Floor", "Ground", Layers::Ground}));
  EXPECT_EQ(heard.back().kind, "Stay");
  EXPECT_TRUE(OverlapCircle(scene, feet.Position(), 0.1f, ground));

  body.AddImpulse({0, 5});
  // Starting at a speed of 5, the hero rises about 0.8 in this time, which lifts the sensor clear
  // of the floor.
  runtime.Advance(0.2);
  EXPECT_EQ(heard.back().kind, "Exit");
  EXPECT_GT(hero.Position().y, 2.0f);
  EXPECT_FALSE(OverlapCircle(scene, feet.Position(), 0.1f, ground));
}

TEST_F(PhysicsTest, AColliderJoinsTheNearestBodyEvenWhenBodiesComeLater) {
  Ground();
  GameObject& crate = scene.CreateObject("Crate");
  crate.SetPosition({0, 4, 0});
  GameObject& lid = scene.CreateObject("Lid", "Untagged", &crate);
  auto& box = lid.AddComponent<BoxCollider2D>();
  Frames(2);
  // With no body on the object or its parent, the collider stays still, so the crate keeps its
  // height of 4.
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  EXPECT_FLOAT_EQ(crate.Position().y, 4);

  auto& crateBody = crate.AddComponent<Rigidbody2D>();
  // The collider has already been through two frames without a body, and still joins the one its
  // parent gets now.
  EXPECT_EQ(box.attachedRigidbody(), &crateBody);
  runtime.Advance(2);
  EXPECT_NEAR(crate.Position().y, 1, 0.03f);

  auto& lidBody = lid.AddComponent<Rigidbody2D>();
  // The lid's own body is nearer than the crate's, so the collider changes over at once.
  EXPECT_EQ(box.attachedRigidbody(), &lidBody);
}

TEST(PhysicsTemplateTest, TemplateFieldsConfigureBodiesAndColliders) {
  // Makes the type names used in the data below known before objects are built from it.
  RegisterPhysicsComponents();
  const nlohmann::json data = {
      {"name", "Floor"},
      {"components",
       {{{"type", "Rigidbody2D"},
         {"fields", {{"bodyType", "Kinematic"}, {"mass", 2}, {"gravityScale", 0}}}},
        {{"type", "BoxCollider2D"},
         {"fields",
          {{"size", {2, 3}},
           {"offset", {0, 1}},
           {"isTrigger", true},
           {"layer", "Enemy"},
           {"collisionMask", {"Player", 8}}}}}}}};
  const std::optional<Template> source = Template::FromJson(data, nullptr);
  ASSERT_TRUE(source);
  Runtime runtime;
  GameObject& object = runtime.scene().Instantiate(*source, {1, 2, 0});
  const auto& body = *object.GetComponent<Rigidbody2D>();
  EXPECT_EQ(body.bodyType(), BodyType::kKinematic);
  EXPECT_EQ(body.mass(), 2.0f);
  EXPECT_EQ(body.gravityScale(), 0.0f);
  const auto& collider = *object.GetComponent<BoxCollider2D>();
  EXPECT_EQ(collider.size, (Vec2{2, 3}));
  EXPECT_EQ(collider.offset, (Vec2{0, 1}));
  EXPECT_TRUE(collider.isTrigger);
  EXPECT_EQ(collider.layer, Layers::Enemy);
  // The mask's list mixes a name and a number; 8 is the Ground layer.
  EXPECT_EQ(collider.collisionMask, Layers::Mask(Layers::Player) | Layers::Mask(Layers::Ground));
  // The object's position {1, 2} plus the offset {0, 1} puts the centre at {1, 3}. The query must
  // include triggers, and works before any frame has run.
  EXPECT_TRUE(OverlapCircle(runtime.scene(), Vec2{1, 3}, 0.1f, Layers::All, true));
}

TEST(PhysicsTemplateTest, BadFieldsAreLoggedAndKeepTheirDefaults) {
  Runtime runtime;
  GameObject& object = runtime.scene().CreateObject("Crate");
  auto& collider = object.AddComponent<BoxCollider2D>();
  auto& body = object.AddComponent<Rigidbody2D>();
  Log::BeginCapture();
  // Four bad fields: a width of zero, a word for a vector, an unknown layer name, and a list with
  // one number outside the layers. With the two of the body they make the six lines expected.
  collider.ReadFields(
      {{"size", {0, 1}}, {"offset", "left"}, {"layer", "Sky"}, {"collisionMask", {"Ground", 40}}});
  body.ReadFields({{"bodyType", "Floating"}, {"mass", -1}});
  const std::vector<std::string> lines = Log::EndCapture();
  EXPECT_EQ(lines.size(), 6u);
  EXPECT_EQ(collider.size, (Vec2{1, 1}));
  EXPECT_EQ(collider.offset, (Vec2{0, 0}));
  EXPECT_EQ(collider.layer, Layers::Default);
  // One bad entry rejects the whole list; the valid "Ground" beside it is not kept on its own.
  EXPECT_EQ(collider.collisionMask, Layers::All);
  EXPECT_EQ(body.bodyType(), BodyType::kDynamic);
  EXPECT_EQ(body.mass(), 1.0f);
}

TEST(LayersTest, NamesAndNumbersNameLayers) {
  EXPECT_EQ(Layers::FromName("Ground"), Layers::Ground);
  // Numbers may be given as text, up to 31, since a mask has 32 bits. Names must match in case,
  // and a number with a letter after it is refused.
  EXPECT_EQ(Layers::FromName("31"), 31);
  EXPECT_EQ(Layers::FromName("32"), std::nullopt);
  EXPECT_EQ(Layers::FromName("ground"), std::nullopt);
  EXPECT_EQ(Layers::FromName("8x"), std::nullopt);
  EXPECT_EQ(Layers::Mask(31), 0x80000000u);
  // Out of range gives an empty mask. Shifting a 32-bit value by 32 would be undefined in C++, so
  // this case cannot be left to the shift.
  EXPECT_EQ(Layers::Mask(32), 0u);
}

}  // namespace
}  // namespace platform

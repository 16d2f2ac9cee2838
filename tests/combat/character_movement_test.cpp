/*
 * Drives characters through a real runtime in steps of a sixtieth of a second and checks how
 * walking to a target and jumping begin and end. The walking tests hand a target object to the
 * movement component, run frames, and read back the position, the in-position flag and the
 * animator's booleans. The ground contact tests call the trigger callbacks directly, while the
 * jump tests let physics move a body and its feet sensor over a floor. In those, log capture
 * starts once the hero has settled, so counted messages belong to the jump under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/character_animation.h"
#include "combat/character_data.h"
#include "combat/character_movement.h"
#include "combat/ground_check.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/layers.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/trigger_listener.h"
#include "platform/runtime.h"

namespace combat {
namespace {

using platform::GameObject;
using platform::Layers;
using platform::Vec3;

// At speed 5 one such frame covers 5 / 60, about 0.083 units, which is the tolerance the walking
// test allows.
constexpr double kFrame = 1.0 / 60.0;

// Depth is dropped, so {8, 6} is 10 units from the origin whatever the two z values are.
float PlaneDistance(Vec3 a, Vec3 b) {
  return Vec3{a.x - b.x, a.y - b.y, 0}.Length();
}

class MovementScene : public testing::Test {
 protected:
  // A character that can walk and is animated; it is not in position yet.
  GameObject& Walker(Vec3 at, const std::string& tag = "Enemy") {
    GameObject& object = scene().CreateObject("Walker", tag);
    object.SetPosition(at);
    object.AddComponent<CharacterData>();
    object.AddComponent<platform::Animator>();
    object.AddComponent<CharacterAnimation>();
    object.AddComponent<CharacterMovement>();
    return object;
  }
  GameObject& Spot(Vec3 at) {
    GameObject& spot = scene().CreateObject("Spot");
    spot.SetPosition(at);
    return spot;
  }
  // The three accessors dereference the lookup unchecked, so they are for objects made by Walker;
  // a Spot carries none of these components.
  static CharacterMovement& Movement(GameObject& o) { return *o.GetComponent<CharacterMovement>(); }
  static CharacterData& Data(GameObject& o) { return *o.GetComponent<CharacterData>(); }
  static platform::Animator& Rig(GameObject& o) { return *o.GetComponent<platform::Animator>(); }

  platform::Scene& scene() { return runtime.scene(); }
  platform::Runtime runtime;
};

TEST_F(MovementScene, ACharacterWithinOneUnitArrivesOnTheNextFrameWithoutMoving) {
  GameObject& walker = Walker({0, 0, 0});
  Movement(walker).SetTargetPosition(&Spot({0.9f, 0, 0}));
  // The flag is on before any frame has run, so handing over the target sets it, not the first
  // update.
  EXPECT_TRUE(Rig(walker).GetBool("Walk"));

  runtime.Frame(kFrame);

  EXPECT_EQ(walker.Position(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(Data(walker).isInPosition);
  // Arrival drops the target, which is why a character moved away afterwards does not walk back.
  EXPECT_FALSE(Movement(walker).TargetPosition);
  EXPECT_FALSE(Rig(walker).GetBool("Walk"));
  EXPECT_TRUE(Rig(walker).GetBool("Stand"));
}

TEST_F(MovementScene, WalksInAStraightLineAtItsSpeedOnGameTimeAndStopsWithinOneUnit) {
  GameObject& walker = Walker({0, 0, 3});
  // The way is 10 units long (6, 8, 10 triangle), so at speed 5 the one-unit radius is reached
  // after about 9 / 5 = 1.8 seconds: the first second ends midway and two more are enough.
  const Vec3 target{8, 6, 0};
  Movement(walker).SetTargetPosition(&Spot(target));

  runtime.Advance(1.0, kFrame);
  Vec3 p = walker.Position();
  EXPECT_NEAR(PlaneDistance(p, {0, 0, 0}), 5.0f, 5.0f / 60);  // speed 5
  // Points on the line from the origin to {8, 6} satisfy 6x = 8y; halfway, at {4, 3}, both sides
  // are 24.
  EXPECT_NEAR(p.x * 6 - p.y * 8, 0.0f, 1e-3f);                // on the line to the target
  // The walker started at depth 3 and is at exactly 0 with half the way left, so depth is not
  // spread over the walk.
  EXPECT_EQ(p.z, 0.0f);
  EXPECT_FALSE(Data(walker).isInPosition);

  // Frames still run at time scale 0 but no game time passes, so the position must be identical,
  // not just close.
  runtime.clock().SetTimeScale(0);
  runtime.Advance(1.0, kFrame);
  EXPECT_EQ(walker.Position(), p);

  runtime.clock().SetTimeScale(1);
  runtime.Advance(2.0, kFrame);
  p = walker.Position();
  EXPECT_TRUE(Data(walker).isInPosition);
  EXPECT_LT(PlaneDistance(p, target), 1.0f);
  // The start is 10 units from the target, so a larger distance here would mean the walker had
  // overshot.
  EXPECT_LE(PlaneDistance(p, {0, 0, 0}), 10.0f);
  EXPECT_FALSE(Rig(walker).GetBool("Walk"));
}

TEST_F(MovementScene, AStepLongerThanTheWayLeftEndsOnTheTarget) {
  GameObject& walker = Walker({0, 0, 0});
  // 600 / 60 is 10 units a frame, twice the way left, so the step has to be cut short at the
  // target.
  Movement(walker).speed = 600;
  Movement(walker).SetTargetPosition(&Spot({5, 0, 0}));
  runtime.Frame(kFrame);
  EXPECT_EQ(walker.Position(), (Vec3{5, 0, 0}));
  // The frame that lands on the target does not report arrival yet; the distance check of the
  // following frame does.
  EXPECT_FALSE(Data(walker).isInPosition);
  runtime.Frame(kFrame);
  EXPECT_TRUE(Data(walker).isInPosition);
}

// Moves its object to the right at a steady speed until it reaches a given x.
class Drifter : public platform::Component {
 public:
  Drifter(float speed, float untilX) : speed_(speed), untilX_(untilX) {}
  void Update() override {
    Vec3 p = gameObject().Position();
    // The limit is tested before the step, so the last step may pass untilX by up to one frame's
    // travel.
    if (p.x < untilX_) gameObject().SetPosition({p.x + speed_ * clock().DeltaTime(), p.y, p.z});
  }

 private:
  float speed_;
  float untilX_;
};

TEST_F(MovementScene, AMovingTargetIsFollowedFrameByFrame) {
  GameObject& hero = Spot({10, 0, 0});
  // The gap closes at 5 - 1 = 4 units a second, so 10 units shrink to 1 in about 2.25 seconds,
  // near x = 11.25. The limit of 20 keeps the hero moving well beyond that.
  hero.AddComponent<Drifter>(1.0f, 20.0f);
  GameObject& minion = Walker({0, 0, 0});
  Movement(minion).SetTargetPosition(&hero);

  // The cap of 600 frames is ten seconds, so a minion that never arrives fails the test instead of
  // hanging it.
  for (int frame = 0; frame < 600 && !Data(minion).isInPosition; ++frame) runtime.Frame(kFrame);

  ASSERT_TRUE(Data(minion).isInPosition);
  EXPECT_GT(minion.Position().x, 10.5f);  // went past where the hero stood at the start
  EXPECT_LT(PlaneDistance(minion.Position(), hero.Position()), 1.0f);
  const Vec3 stopped = minion.Position();
  // This widens the gap to nearly two units, outside the arrival radius, so a minion still
  // following would move.
  runtime.Advance(1.0, kFrame);  // the hero drifts on; the minion has arrived and stays
  EXPECT_EQ(minion.Position(), stopped);
}

TEST_F(MovementScene, InPositionStaysTrueWhenTheCharacterIsMovedAway) {
  GameObject& walker = Walker({0, 0, 0});
  Movement(walker).SetTargetPosition(&Spot({0.5f, 0, 0}));
  runtime.Frame(kFrame);
  // This is far outside the arrival radius; a target still held would pull the walker back and
  // change its x.
  walker.SetPosition({-30, 0, 0});
  runtime.Advance(1.0, kFrame);
  EXPECT_TRUE(Data(walker).isInPosition);
  EXPECT_EQ(walker.Position(), (Vec3{-30, 0, 0}));
}

struct StayCase {
  const char* what;
  // False leaves the contact's other object null, which must not count as ground even when the
  // layer is a ground layer.
  bool withOther;
  int layer;
  bool grounded;
};

class GroundContact : public testing::TestWithParam<StayCase> {};

TEST_P(GroundContact, AStayingContactGroundsExactlyOnAGroundLayer) {
  platform::Runtime runtime;
  GameObject& other = runtime.scene().CreateObject("Other");
  // The check has no game object here, so the two callbacks have to work from the contact and the
  // check's own fields.
  GroundCheck check;
  // Two bits are set so that a layer has to be tested against the mask bit by bit, not compared
  // with one value.
  check.groundLayerMask = Layers::Mask(Layers::Ground) | Layers::Mask(Layers::Hazard);
  // Starting from the opposite of the expected value forces the callback to write the flag both
  // ways: a contact off the ground layers clears it.
  check.isGrounded = !GetParam().grounded;
  platform::Contact2D contact;
  contact.other = GetParam().withOther ? &other : nullptr;
  contact.layer = GetParam().layer;

  check.OnTriggerStay2D(contact);
  EXPECT_EQ(check.isGrounded, GetParam().grounded);

  // Leaving clears the flag in each case of the table, the enemy layer and the null object
  // included, so the mask plays no part on exit.
  check.isGrounded = true;
  check.OnTriggerExit2D(contact);
  EXPECT_FALSE(check.isGrounded);
}

INSTANTIATE_TEST_SUITE_P(Layers, GroundContact,
                         testing::Values(StayCase{"ground", true, Layers::Ground, true},
                                         StayCase{"second ground layer", true, Layers::Hazard,
                                                  true},
                                         StayCase{"enemy", true, Layers::Enemy, false},
                                         StayCase{"default", true, Layers::Default, false},
                                         StayCase{"no collider", false, Layers::Ground, false}),
                         [](const testing::TestParamInfo<StayCase>& info) {
                           // GoogleTest does not accept spaces in a parameter name, so "second
                           // ground layer" becomes "second_ground_layer".
                           std::string name = info.param.what;
                           for (char& c : name) {
                             if (c == ' ') c = '_';
                           }
                           return name;
                         });

TEST(GroundCheckFields, TheMaskIsReadAsLayerNamesOrBits) {
  GroundCheck check;
  // A list may mix layer names and layer numbers; 12 ends up as the hazard bit.
  check.ReadFields({{"groundLayerMask", {"Ground", 12}}});
  EXPECT_EQ(check.groundLayerMask, Layers::Mask(Layers::Ground) | Layers::Mask(Layers::Hazard));
  // A bare number is the finished mask, not a layer number: 256 has just bit 8 set. It also
  // replaces the earlier mask, as the hazard bit is gone.
  check.ReadFields(nlohmann::json::parse(R"({"groundLayerMask": 256})"));
  EXPECT_EQ(check.groundLayerMask, Layers::Mask(Layers::Ground));
}

// Counts the trigger contacts that stay on its object.
class StayCounter : public platform::Component, public platform::TriggerListener {
 public:
  void OnTriggerStay2D(const platform::Contact2D&) override { ++stays; }
  int stays = 0;
};

// A hero standing on a static floor whose top is at y = 0, with a body 1 by 2, and a
// thin trigger at its feet on the child "GroundCheck". The body collides with the
// floor only; the feet trigger meets everything.
class JumpScene : public MovementScene {
 protected:
  JumpScene() {
    GameObject& floor = scene().CreateObject("Floor", "Ground");
    floor.SetPosition({0, -0.5f, 0});
    auto& floorBox = floor.AddComponent<platform::BoxCollider2D>();
    floorBox.size = {40, 1};
    floorBox.layer = Layers::Ground;

    hero = &Walker({0, 1.0f, 0}, "Player");
    Data(*hero).hero = true;
    body = &hero->AddComponent<platform::Rigidbody2D>();
    auto& box = hero->AddComponent<platform::BoxCollider2D>();
    box.size = {1, 2};
    box.layer = Layers::Player;
    box.collisionMask = Layers::Mask(Layers::Ground);

    GameObject& feet = scene().CreateObject(GroundCheck::kObjectName, "Untagged", hero);
    // The body is 2 high, so this puts the sensor's centre on its lower edge; being 0.1 thick, it
    // reaches 0.05 into the floor while the hero stands.
    feet.SetLocalPosition({0, -1.0f, 0});
    auto& sensor = feet.AddComponent<platform::BoxCollider2D>();
    sensor.size = {0.8f, 0.1f};
    sensor.isTrigger = true;
    sensor.layer = Layers::Player;
    ground = &feet.AddComponent<GroundCheck>();
    ground->groundLayerMask = Layers::Mask(Layers::Ground);

    // The grounded flag is set by contact callbacks, so frames must run before a jump can be
    // accepted.
    runtime.Advance(0.5, kFrame);  // settle on the floor
    platform::Log::BeginCapture();
  }
  // Capture is static state of the log, so leaving it on would carry over into later tests.
  ~JumpScene() override { platform::Log::EndCapture(); }

  static int Count(const std::string& line) {
    int n = 0;
    for (const std::string& l : platform::Log::Captured()) n += l == line ? 1 : 0;
    return n;
  }

  GameObject* hero = nullptr;
  platform::Rigidbody2D* body = nullptr;
  GroundCheck* ground = nullptr;
};

TEST_F(JumpScene, AJumpLeavesTheGroundAndTheLandingIsNoticed) {
  ASSERT_TRUE(Movement(*hero).IsGrounded());
  Movement(*hero).Jump();

  EXPECT_TRUE(Movement(*hero).isJumping);
  EXPECT_TRUE(Rig(*hero).GetBool("Jump"));
  EXPECT_EQ(Count("Calling JumpAnimation"), 1);

  runtime.Advance(0.2, kFrame);
  EXPECT_GT(hero->Position().y, 1.5f);
  EXPECT_TRUE(Movement(*hero).isJumping);
  EXPECT_TRUE(Rig(*hero).GetBool("Jump"));
  EXPECT_FALSE(Movement(*hero).IsGrounded());

  runtime.Advance(1.5, kFrame);
  EXPECT_NEAR(hero->Position().y, 1.0f, 0.05f);
  EXPECT_FALSE(Movement(*hero).isJumping);
  // The feet stay in contact for many frames after touching down, yet the landing is handled once.
  EXPECT_EQ(Count("Calling LandedAnimation"), 1);
  EXPECT_FALSE(Rig(*hero).GetBool("Jump"));
  EXPECT_TRUE(Rig(*hero).GetBool("Stand"));
}

TEST_F(JumpScene, AJumpInTheAirDoesNothing) {
  Movement(*hero).Jump();
  runtime.Advance(0.2, kFrame);
  const platform::Vec2 rising = body->velocity();
  Movement(*hero).Jump();
  // No frame runs between the two readings, so gravity cannot account for a difference and
  // equality shows that the second call added nothing.
  EXPECT_EQ(body->velocity(), rising);
  EXPECT_EQ(Count("Calling JumpAnimation"), 1);
}

TEST_F(JumpScene, ADeadHeroDoesNotJump) {
  Data(*hero).hp = 0;
  Movement(*hero).Jump();
  EXPECT_FALSE(Movement(*hero).isJumping);
  EXPECT_EQ(Count("Calling JumpAnimation"), 0);
  runtime.Advance(0.3, kFrame);
  EXPECT_NEAR(hero->Position().y, 1.0f, 0.05f);
}

TEST_F(JumpScene, ContactWithAColliderOffTheGroundLayersKeepsTheJumpGoing) {
  Movement(*hero).Jump();
  runtime.Advance(0.45, kFrame);  // near the top of the jump
  GameObject& crate = scene().CreateObject("Crate");
  // The crate is centred on the feet sensor. The body's collision mask holds the ground layer
  // alone, so the hero passes through it instead of standing on it.
  crate.SetPosition({0, hero->Position().y - 1.0f, 0});
  auto& crateBox = crate.AddComponent<platform::BoxCollider2D>();
  crateBox.size = {2, 0.4f};
  auto& stays = crate.AddComponent<StayCounter>();

  runtime.Advance(0.1, kFrame);
  // Without a proven contact the next two checks would hold even if the crate had missed the
  // sensor.
  ASSERT_GT(stays.stays, 0);
  EXPECT_TRUE(Movement(*hero).isJumping);
  EXPECT_EQ(Count("Calling LandedAnimation"), 0);

  runtime.Advance(1.5, kFrame);
  EXPECT_FALSE(Movement(*hero).isJumping);
  EXPECT_EQ(Count("Calling LandedAnimation"), 1);
}

}  // namespace
}  // namespace combat

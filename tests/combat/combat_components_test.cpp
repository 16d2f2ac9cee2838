/*
 * Builds an enemy from JSON the way a bundle would and checks that names turn into components with
 * their fields filled in. Registration comes first, then parsing into a template, then
 * instantiation in a scene. The last step links the movement component to the feet sensor on the
 * child object.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "combat/auto_attack.h"
#include "combat/character_animation.h"
#include "combat/character_data.h"
#include "combat/character_movement.h"
#include "combat/combat_components.h"
#include "combat/ground_check.h"
#include "platform/animation/animator.h"
#include "platform/physics/layers.h"
#include "platform/runtime.h"
#include "platform/template.h"

namespace combat {
namespace {

// An enemy as the playfield bundle describes it: the character components by name,
// with their fields, and the feet sensor on the child "GroundCheck".
constexpr const char* kEnemy = R"({
  "name": "Skeleton", "tag": "Enemy",
  "components": [
    {"type": "CharacterData", "fields": {"baseHp": 40}},
    {"type": "AutoAttack",
     "fields": {"TimeBeforeFirstAttack": 1.5, "TimeForDamageAfterAnimationStarted": 0.6}},
    {"type": "CharacterMovement", "fields": {"speed": 3, "jumpForce": 8}},
    {"type": "CharacterAnimation"}
  ],
  "children": [
    {"name": "GroundCheck",
     "components": [{"type": "GroundCheck", "fields": {"groundLayerMask": ["Ground"]}}]}
  ]
})";

TEST(CombatComponents, TemplatesNameTheCharacterComponentsAndSetTheirFields) {
  // The template refers to component types by name, so they must be registered before it is parsed
  // and instantiated.
  RegisterCombatComponents();
  std::string error;
  auto enemy = platform::Template::FromJson(nlohmann::json::parse(kEnemy), &error);
  // Stops the test before the empty optional would be dereferenced, and prints the parser's
  // reason.
  ASSERT_TRUE(enemy.has_value()) << error;
  platform::Runtime runtime;
  platform::GameObject& object = runtime.scene().Instantiate(*enemy, {4, 0, 0});

  ASSERT_NE(object.GetComponent<CharacterData>(), nullptr);
  EXPECT_FLOAT_EQ(object.GetComponent<CharacterData>()->baseHp, 40);
  const auto* attack = object.GetComponent<AutoAttack>();
  ASSERT_NE(attack, nullptr);
  EXPECT_FLOAT_EQ(attack->TimeBeforeFirstAttack, 1.5f);
  EXPECT_FLOAT_EQ(attack->TimeForDamageAfterAnimationStarted, 0.6f);
  auto* movement = object.GetComponent<CharacterMovement>();
  ASSERT_NE(movement, nullptr);
  EXPECT_FLOAT_EQ(movement->speed, 3);
  EXPECT_FLOAT_EQ(movement->jumpForce, 8);
  EXPECT_NE(object.GetComponent<CharacterAnimation>(), nullptr);

  // The sensor sits on the child, so it is looked up there and not on the enemy itself.
  auto* feet = object.Find("GroundCheck")->GetComponent<GroundCheck>();
  ASSERT_NE(feet, nullptr);
  EXPECT_EQ(feet->groundLayerMask, platform::Layers::Mask(platform::Layers::Ground));
  // The flag is set by hand with no physics step, so a true answer shows that movement reads this
  // very sensor.
  feet->isGrounded = true;
  EXPECT_TRUE(movement->IsGrounded());
}

}  // namespace
}  // namespace combat

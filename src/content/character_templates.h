#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/template.h"

namespace content {

// What tells one fighting character from another: its name, tag, look and the
// CharacterData fields (base stats and level multipliers).
struct CharacterSpec {
  std::string name;
  std::string tag = "Enemy";
  nlohmann::json look;
  nlohmann::json stats;
  // Extra template fields of AutoAttack and CharacterMovement, if any.
  nlohmann::json autoAttack = nlohmann::json::object();
  nlohmann::json movement = nlohmann::json::object();
  // Half-size of the body box in world units; the object's position is its centre.
  float width = 1.0f;
  float height = 2.0f;
  bool healthBar = true;
  // Further components ({"type", "fields"}) after the character's own, such as a boss's
  // mechanics, and further children (templates as JSON). Lists rather than JSON arrays:
  // a braced list of one JSON value is that value itself to one compiler and an array of
  // it to another, while a braced vector is a vector of its elements to all of them.
  std::vector<nlohmann::json> extraComponents;
  std::vector<nlohmann::json> extraChildren;
};

// A character as template data: CharacterData, AutoAttack, CharacterMovement,
// CharacterAnimation with its Animator, its sound player and sounds, a dynamic body that
// collides with the ground (and, for the hero, with the hazards of a boss fight) only, the
// "GroundCheck" child at the feet, and (for enemies) a health bar; then the spec's extra
// components and children. Null, with the reason logged, when the spec's data does not
// make a template (an extra component or child of the wrong shape).
std::optional<platform::Template> CharacterTemplate(const CharacterSpec& spec);

}  // namespace content

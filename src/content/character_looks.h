#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace content {

// Game seconds of the animator's timed states: the two weapon swings and the one-handed
// cast. Each returns to the default state when it is over.
inline constexpr float kJabSeconds = 0.45f;
inline constexpr float kSlashSeconds = 0.45f;
inline constexpr float kCast1HSeconds = 0.6f;

// The hero's look ("shape": "character", schema in frontend/character_look.h): a
// humanoid in blue cloth and steel with a sword, facing right.
nlohmann::json HeroLook();

// The look of an enemy or boss by its name: "Goblin", "Skeleton", "Bandit", "Wolf",
// "Slime", "Stone Golem" and "Flame Warden", all facing left, none in the hero's colours.
// An unknown name gets a plain grey humanoid with a club, so a new template still shows
// a character (the unknown name is logged).
nlohmann::json EnemyLook(const std::string& kind);

// The town's elder, who greets a new player: a hooded humanoid in green robes with a
// staff, facing right towards the road.
nlohmann::json ElderLook();

// Animator template fields for every character: "Idle" by default, the triggers "Jab" and
// "Slash" play their timed states, and "Cast1H" (played directly) is timed too.
nlohmann::json CharacterAnimatorFields();

}  // namespace content

#pragma once

#include <nlohmann/json.hpp>

namespace content {

// Where feet stand on the playfield's ground (the top of its ground box).
inline constexpr float kGroundTop = -2.23f;

// The fire floor a fire-floor boss sends: a band of animated flames (drawn taller than
// it hurts) whose trigger collider is a low box on the ground, so that a jump clears it.
// Its position is the middle of its base on the ground.
nlohmann::json FireFloorTemplate();
inline constexpr float kFireFloorWidth = 1.2f;
inline constexpr float kFireFloorTriggerHeight = 0.35f;

// The hero's magic-shield bubble: a translucent sphere around the hero, hidden until the
// hero has a magic shield (ShieldEffect shows it).
nlohmann::json ShieldBubble();

// Short effects on a boss: a steel flash at every armour boost, a burst at every armour
// switch, a dark puff where a minion appears.
nlohmann::json ArmorBoostFlash();
nlohmann::json ArmorSwitchBurst();
nlohmann::json MinionArrivalPuff();

}  // namespace content

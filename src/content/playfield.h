#pragma once

#include "platform/template.h"

namespace content {

// The fight on the road, in world units along the ground: where the hero stands, how far
// to its right the centre of a regular enemy and of a boss stands, and where enemies
// appear. A regular enemy stands so close that the hero's sword and the enemy's own
// weapon meet the other's body; a boss stands a little farther off, so that a fire floor
// shows whole between the hero and the boss's middle, while its weapon still reaches the
// hero. Enemies appear inside the fight view and walk in.
inline constexpr float kHeroFightX = -2.0f;
inline constexpr float kEnemyStand = 1.6f;
inline constexpr float kBossStand = 1.9f;
inline constexpr float kFightSpawnX = 7.0f;

// The playfield object as data: the enemy and boss roster, the spawn and fight
// positions, the ground. This is the source of the playfield bundle (wavebound-bundle
// writes it); the game itself receives it only through the bundle.
platform::Template PlayfieldTemplate();

}  // namespace content

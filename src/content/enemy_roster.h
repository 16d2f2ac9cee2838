#pragma once

#include <vector>

#include "content/character_templates.h"

namespace content {

// The regular enemies and the bosses of the playfield, with their base stats. An enemy
// takes the wave number as its level, so the level multipliers decide how it grows.
std::vector<CharacterSpec> RegularEnemies();
std::vector<CharacterSpec> Bosses();

// The hero's base values.
CharacterSpec HeroSpec();

}  // namespace content

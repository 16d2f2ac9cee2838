#pragma once

#include <string>
#include <vector>

#include "content/character_templates.h"

namespace content {

// An enemy with its look (by name), base stats and the size of its body box.
CharacterSpec Enemy(const std::string& name, nlohmann::json stats, float width = 1.0f,
                    float height = 2.0f);

// The regular enemies of the playfield, with their base stats. An enemy takes the wave
// number as its level, so the level multipliers decide how it grows. The bosses are in
// boss_roster.h.
std::vector<CharacterSpec> RegularEnemies();

// The hero's base values.
CharacterSpec HeroSpec();

}  // namespace content

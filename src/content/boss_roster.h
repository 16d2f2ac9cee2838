#pragma once

#include <vector>

#include "content/character_templates.h"

namespace content {

// The bosses of the playfield, one every tenth wave, each with its mechanics: the Stone
// Golem's armour grows, the Runed Sentinel switches between plate and a warded robe, the
// Flame Warden sends fire floors, the Goblin Warchief calls goblin runts, the Bone Tyrant
// calls bone thralls and switches armour, and the Ember Colossus sends fire floors while
// its armour grows.
std::vector<CharacterSpec> Bosses();

// The minions the bosses call: small regular enemies that walk up to the hero.
CharacterSpec GoblinRunt();
CharacterSpec BoneThrall();

}  // namespace content

#pragma once

#include <vector>

#include "spells/spell_info.h"

namespace content {

// The visual effects of the eighteen spells, as the action bar plays them: each record
// copies an effect object at the hero (or, with its horizontal offset, at the enemy's
// place) after its delay, for its duration. The effect's look tells the frontend what
// to draw:
//   {"shape": "spell_effect", "kind": …, "color": "RRGGBB", "second": "RRGGBB",
//    "size": world units, "travel": [dx, dy], "layer": n}
// with kind one of charge, projectile, burst, glow, sparkle, slash, flames, rise,
// shield, spikes, weapon, pillar, leaves, streaks; a projectile flies `travel` over its
// lifetime.
std::vector<spells::SpellInfo> SpellEffects();

}  // namespace content

#pragma once

#include <string>
#include <vector>

#include "platform/audio/synth.h"

namespace content {

// A synthesised effect: its clip name and recipe.
struct EffectRecipe {
  std::string name;
  platform::SoundRecipe recipe;
  // Never crowded out by a flurry of other sounds (a level-up, a Legendary).
  bool important = false;
};

// Every effect of the game: strikes and hits per weapon kind, crit, block, immune,
// level-up, deaths per kind of character, one per spell (named like the spell), the
// boss mechanics (named like their components), loot by quality, coins, clicks, windows,
// no lives and the ad reward.
const std::vector<EffectRecipe>& EffectRecipes();

// Names of the strike and hit clips of a weapon kind ("blade", "axe", …).
std::string SwingSound(const std::string& weaponKind);
std::string HitSound(const std::string& weaponKind);
// The death clip of a kind of character ("humanoid", "beast", "slime", "golem", "hero",
// "boss").
std::string DeathSound(const std::string& kind);
// The loot clip of an item quality ("Poor" … "Legendary").
std::string LootSound(const std::string& quality);

}  // namespace content

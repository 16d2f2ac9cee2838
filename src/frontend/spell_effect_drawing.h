#pragma once

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include "platform/scene.h"

namespace frontend {

// Whether an object's look is a spell effect's ({"shape": "spell_effect", …}, see
// content/spell_effects.h); such looks are drawn by DrawSpellEffects only.
bool IsSpellEffectLook(const nlohmann::json& look);

// Every spell effect in the scene over the world, animated over its lifetime on the game
// clock (so it holds still while the game is paused): charging orbs, projectiles flying
// their way, bursts, glows, sparkles, slashes, flames, rising motes, shield bubbles,
// spikes, a glowing weapon, a pillar of light, circling leaves and speed streaks.
void DrawSpellEffects(SDL_Renderer* renderer, const platform::Scene& scene);

}  // namespace frontend

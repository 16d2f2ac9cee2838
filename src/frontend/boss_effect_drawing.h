#pragma once

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include "platform/scene.h"

namespace frontend {

// Whether an object's look is a boss fight's lasting effect:
//   {"shape": "boss_effect", "kind": "fire_floor" | "bubble", "size": [w, h],
//    "color": "RRGGBB", "second": "RRGGBB", "layer": n}
// size in world units. A fire floor is a band of flames standing on the object's
// position (the middle of its base); a bubble is a translucent sphere centred on it.
// Such looks are drawn by DrawBossEffects only.
bool IsBossEffectLook(const nlohmann::json& look);

// Every boss effect in the scene, animated on the game clock (still while paused): the
// flames of fire floors flicker and lick upward, a shield bubble shimmers.
void DrawBossEffects(SDL_Renderer* renderer, const platform::Scene& scene);

}  // namespace frontend

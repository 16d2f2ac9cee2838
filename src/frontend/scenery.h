#pragma once

#include <SDL2/SDL.h>

#include "platform/scene.h"

namespace frontend {

// The mood of the sky, from the state of the game: calm over the town, a warmer day on
// the road, dusk while a boss fights.
enum class SkyMood { kTown, kRoad, kBoss };

// Whether the scene has a playfield (an object tagged "AssetHolder") to stand scenery
// behind.
bool HasScenery(const platform::Scene& scene);
SkyMood MoodOf(const platform::Scene& scene);

// What stands behind the playfield: the sky of the mood, far hills and near trees along
// the road that scroll slower than the world as the camera moves (parallax), and the
// town around the menu view with its houses, a well and trees. Each piece is painted by
// code once into a texture of the renderer's cache and from then on only copied.
void DrawScenery(SDL_Renderer* renderer, const platform::Scene& scene);

}  // namespace frontend

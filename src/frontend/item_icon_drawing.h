#pragma once

#include <SDL2/SDL.h>

#include "platform/sprites/icon_collection.h"

namespace frontend {

// An item icon in a canvas box, drawn from its pictures with the same recipes as the
// worn equipment, laid out by its icon type: a weapon across the box, a shield, a
// helmet, a cape, the torso and arms of an armour set, a pair of gloves or boots, a
// ring. The default icon is a pouch.
void DrawItemIcon(SDL_Renderer* renderer, const platform::Icon& icon, const SDL_FRect& box);

// The pouch of the default icon and the character button.
void DrawPouch(SDL_Renderer* renderer, const SDL_FRect& box);
// A coin of the money display in its colour.
void DrawCoin(SDL_Renderer* renderer, const SDL_FRect& box, const platform::Color& color);

}  // namespace frontend

#pragma once

#include <string>

#include <SDL2/SDL.h>

namespace frontend {

// Draws the icon of a spell into `square`: a background in the spell's own colours and
// a glyph of what it does (a flask, a fireball, a cross, an axe, …), so every spell of
// the bar reads at a glance. An icon name no recipe knows draws a grey question-mark
// plate. `opacity` (0 … 1) multiplies everything.
void DrawSpellIcon(SDL_Renderer* renderer, const std::string& icon, const SDL_FRect& square,
                   float opacity);

// The spell book of the HUD's Spells button: a bound tome with gold corners and a rune on
// its cover in `rune`'s colour (the button lights it when a new spell waits), drawn on
// a transparent ground.
void DrawSpellBookIcon(SDL_Renderer* renderer, const SDL_FRect& square, SDL_Color rune);

}  // namespace frontend

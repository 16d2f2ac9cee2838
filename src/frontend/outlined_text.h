#pragma once

#include <vector>

#include <SDL2/SDL.h>

namespace frontend {

// One piece of an outlined block of text: the piece rendered in its own colour
// (`glyphs`) and in the outline's (`rings`), both ARGB8888, and where its
// top-left corner lies.
struct OutlinedPiece {
  SDL_Surface* glyphs = nullptr;
  SDL_Surface* rings = nullptr;
  SDL_Point at{0, 0};
};

// A block of text ringed by an outline as one picture: every piece's rings laid
// at the eight offsets of `pixels` around its place, then every piece's glyphs
// over them (so no ring covers a neighbouring glyph), each with its alpha
// scaled by `opacity` (0 … 255) as a copy at that alpha would blend it.
// Blending the picture once onto a frame gives what the nine copies of each
// piece would give. `origin` gets where the picture's top-left corner lies, in
// the pieces' coordinates. Null when SDL cannot make it.
SDL_Surface* ComposeOutlined(const std::vector<OutlinedPiece>& pieces, float pixels, Uint8 opacity,
                             SDL_Point& origin);

}  // namespace frontend

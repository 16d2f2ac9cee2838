#pragma once

#include <optional>
#include <string>

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

namespace frontend {

// What a scene object's look asks the frontend to draw:
//   {"shape":"box", "size":[w,h], "color":[r,g,b] or [r,g,b,a], "layer":n}
// size in world units, colour channels 0 … 1, layer optional (default 0; higher is
// drawn later).
struct BoxLook {
  float width = 0;
  float height = 0;
  SDL_Color color{255, 255, 255, 255};
  int layer = 0;
  // Detail painted over the box: "road" for the stones and grass of the road; empty for
  // none.
  std::string detail;
};

// The box of a look. Null for an empty look (nothing to draw) and for a look that is
// not understood, which also sets `problem` to a sentence saying what is wrong.
std::optional<BoxLook> ReadBoxLook(const nlohmann::json& look, std::string& problem);

// Whether the look is an object whose "shape" is `shape`.
bool HasShape(const nlohmann::json& look, const char* shape);

// The look's colour under `key`, written "RRGGBB" (or "RRGGBBAA"), or the fallback when it
// is missing or not such a colour.
SDL_Color HexColorOr(const nlohmann::json& look, const char* key, SDL_Color fallback);

}  // namespace frontend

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
};

// The box of a look. Null for an empty look (nothing to draw) and for a look that is
// not understood, which also sets `problem` to a sentence saying what is wrong.
std::optional<BoxLook> ReadBoxLook(const nlohmann::json& look, std::string& problem);

}  // namespace frontend

#pragma once

#include <optional>
#include <string>

#include "platform/template.h"

namespace spells {

// One visual effect played when a spell's cast starts (scene data on the action bar).
// It belongs to every spell whose name begins with `name` (an empty name: every spell).
struct SpellInfo {
  // Copied at the hero; none plays nothing.
  std::optional<platform::Template> effect;
  std::string name;
  // Lifetime of the copy, in game seconds.
  float duration = 0;
  // Real seconds between the start of the cast and the copy.
  float delay = 0;
  float heighOffset = 0;
  float locationOffset = 0;
  // Degrees about the axis out of the screen.
  float rotation = 0;
};

}  // namespace spells

#pragma once

#include <cstdint>

namespace spells {

// The character stats a spell can scale with and name in its description.
struct Stat {
  static constexpr std::int32_t STAMINA = 1;
  static constexpr std::int32_t STRENGTH = 2;
  static constexpr std::int32_t AGILITY = 3;
  static constexpr std::int32_t INTELLIGENCE = 4;
  static constexpr std::int32_t ARMOR = 5;
  static constexpr std::int32_t HP = 6;
};

}  // namespace spells

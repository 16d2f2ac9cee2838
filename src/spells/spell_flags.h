#pragma once

#include <cstdint>

namespace spells {

// Cast flags of a spell record; only InstantCast is ever set by a spell.
struct UISpellInfo_Flags {
  static constexpr std::int32_t Passive = 1;
  static constexpr std::int32_t InstantCast = 2;
  static constexpr std::int32_t PowerCostInPct = 4;
};

// A spell's kind, and the damage type of every hit in combat (true damage goes through
// unreduced, physical and thorns against armour, magic against magic resistance).
struct SpellType {
  static constexpr std::int32_t TRUE = 1;
  static constexpr std::int32_t PHYSICAL = 2;
  static constexpr std::int32_t MAGIC = 4;
  static constexpr std::int32_t THORNS = 8;
};

// The four operations of both flag sets.
namespace flag_set {
// Every bit of value is set in type (so Has(x, 0) always holds).
constexpr bool Has(std::int32_t type, std::int32_t value) {
  return (value & ~type) == 0;
}
constexpr bool Is(std::int32_t type, std::int32_t value) {
  return type == value;
}
constexpr std::int32_t Add(std::int32_t type, std::int32_t value) {
  return type | value;
}
constexpr std::int32_t Remove(std::int32_t type, std::int32_t value) {
  return type & ~value;
}
}  // namespace flag_set

namespace UISpellInfo_FlagsExtensions = flag_set;
namespace SpellTypeExtension = flag_set;

}  // namespace spells

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "spells/ui_spell_info.h"

namespace spells {

// What a spell's record refresh writes. An empty field leaves the record's value as
// it is.
struct SpellConstants {
  const char* icon = "";
  // The first sentence of the description; the scaling line follows unless
  // scalingLine is off.
  const char* sentence = "";
  bool scalingLine = true;
  std::optional<float> value{};
  std::optional<float> cooldown{};
  std::optional<float> castTime{};
  std::optional<float> duration{};
  // Flags := InstantCast when set.
  bool instant = false;
  std::int32_t spellType = 0;
  std::optional<std::int32_t> scaleStat{};
  std::optional<float> statMulti{};
};

// The refresh every spell class runs on its record: the base refresh, the icon, the
// scaling stat, the description, the numbers, the flags and the final spell type, and
// the energy cost 5. Returns the same record.
std::shared_ptr<UISpellInfo> Refresh(std::shared_ptr<UISpellInfo> spell,
                                     const SpellConstants& constants);

}  // namespace spells

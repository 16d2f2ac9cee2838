#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/widgets/spell_record.h"
#include "spells/stat.h"

namespace spells {

// A spell the hero owns. One record is shared by pointer between the spell table, the
// action-bar slots and spell-book rows that show it, the spell objects built for a cast
// and the save writer, so a rank-up, a new bar position or a spent potion is seen by
// all of them at once; it is never copied.
class UISpellInfo : public platform::SpellRecord {
 public:
  // Key in the spell table: one more than the highest ID present when it was added.
  std::int32_t ID = 0;
  // The action-bar slot (1 … 6) that shows the spell; -1 when it is not on the bar.
  std::int32_t SlotPosition = -1;
  // One of the eighteen spell names; selects the spell's behaviour and effects.
  std::string Name;
  // The icon recipe the frontend draws, taken from IconPath.
  std::string Icon;
  std::string IconPath;
  // Rich text: a sentence and usually the scaling line.
  std::string Description;
  // Damage, healing or buff strength; for "Potion" the number of potions held.
  float Value = 0;
  float Cooldown = 0;
  // Cast time, and the interval between ticks of a ticking spell.
  float CastTime = 0;
  // Shown by the hover tooltip only.
  float PowerCost = 0;
  // How long a buff spell's buff lasts.
  float Duration = 0;
  std::int32_t Rank = 0;
  float StatMulti = 1.0f;
  // UISpellInfo_Flags bits.
  std::int32_t Flags = 0;
  // A SpellType value.
  std::int32_t SpellType = 0;
  // A Stat id.
  std::int32_t ScaleStat = Stat::INTELLIGENCE;

  // A record from its fields by name (the save and table format); fields that are
  // missing or of the wrong type keep their defaults (logged).
  static std::shared_ptr<UISpellInfo> FromJson(const nlohmann::json& json);

  int RecordId() const override { return ID; }
  std::string RecordName() const override { return Name; }
  std::string RecordIcon() const override { return Icon; }
  std::string RecordDescription() const override { return Description; }
  int RecordRank() const override { return Rank; }
  void Describe(platform::TooltipPanel& panel) const override;
};

}  // namespace spells

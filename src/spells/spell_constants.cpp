/*
 * Writes a spell's constants into its record in place, overwriting just the optional numbers that
 * are given, so a given 0 is stored while an absent field keeps the old value.
 */
#include "spells/spell_constants.h"

#include <string>
#include <utility>

#include "spells/spell.h"
#include "spells/spell_flags.h"

namespace spells {

std::shared_ptr<UISpellInfo> Refresh(std::shared_ptr<UISpellInfo> spell,
                                     const SpellConstants& constants) {
  spell = Spell::GetSpellInfo(std::move(spell));
  spell->IconPath = std::string(Spell::SPRITES_LOCATION) + constants.icon;
  spell->Icon = constants.icon;
  // Has to come before the description, whose scaling line names this stat.
  if (constants.scaleStat) spell->ScaleStat = *constants.scaleStat;
  spell->Description = constants.sentence;
  if (constants.scalingLine) spell->Description += Spell::GetScaleText(spell->ScaleStat);
  if (constants.value) spell->Value = *constants.value;
  if (constants.cooldown) spell->Cooldown = *constants.cooldown;
  if (constants.castTime) spell->CastTime = *constants.castTime;
  if (constants.duration) spell->Duration = *constants.duration;
  if (constants.statMulti) spell->StatMulti = *constants.statMulti;
  // Replaces the whole Flags value; when instant is off, the record's flags stay as they were.
  if (constants.instant) spell->Flags = UISpellInfo_Flags::InstantCast;
  spell->SpellType = constants.spellType;
  spell->PowerCost = 5;
  return spell;
}

}  // namespace spells

/*
 * Fills a tooltip panel from a spell record, top to bottom, so the order of the calls is the order
 * of the entries.
 */
#include "ui/ui_spell_slot.h"

#include "spells/spell_flags.h"
#include "spells/ui_spell_info.h"
#include "ui/number_text.h"

namespace ui {
namespace {

constexpr const char* kTitle = "SpellTitle";
constexpr const char* kAttribute = "SpellAttribute";
constexpr const char* kDescription = "SpellDescription";

}  // namespace

void UISpellSlot::PrepareTooltip(platform::TooltipPanel& panel,
                                 const spells::UISpellInfo& spellInfo) {
  using spells::UISpellInfo_Flags;
  using spells::flag_set::Has;
  panel.SetWidth(static_cast<float>(panel.spellTooltipWidth));
  panel.AddLine(spellInfo.Name, kTitle);
  panel.AddSpacer();
  // A passive spell skips the whole block below, so a cost or cooldown in its record is not shown.
  if (Has(spellInfo.Flags, UISpellInfo_Flags::Passive)) {
    panel.AddLine("Passive", kAttribute);
  } else {
    if (spellInfo.PowerCost > 0) {
      // The flag changes only the unit: a cost of 15 reads 15% Energy with it and 15 Energy
      // without.
      const bool inPercent = Has(spellInfo.Flags, UISpellInfo_Flags::PowerCostInPct);
      panel.AddLineColumn(
          FormatNumber(spellInfo.PowerCost, "0") + (inPercent ? "% Energy" : " Energy"),
          kAttribute);
    }
    if (spellInfo.Value > 0) {
      panel.AddLineColumn(FormatNumber(spellInfo.Value, "0") + " Damage", kAttribute);
    }
    // Cast time is added even when it is zero, because zero has its own word; 1.5 gives 1.5 sec
    // cast.
    panel.AddLineColumn(spellInfo.CastTime == 0
                            ? std::string("Instant")
                            : FormatNumber(spellInfo.CastTime, "0.0") + " sec cast",
                        kAttribute);
    if (spellInfo.Cooldown > 0) {
      panel.AddLineColumn(FormatNumber(spellInfo.Cooldown, "0.0") + " sec cooldown", kAttribute);
    }
  }
  if (!spellInfo.Description.empty()) {
    panel.AddSpacer();
    panel.AddLine(spellInfo.Description, kDescription);
  }
}

}  // namespace ui

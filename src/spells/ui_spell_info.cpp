/*
 * Turns a JSON object into a spell record and passes the record's tooltip on to the UI code. Each
 * field is read by name into a record that starts with the class defaults.
 */
#include "spells/ui_spell_info.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/template.h"
#include "ui/ui_spell_slot.h"

namespace spells {

std::shared_ptr<UISpellInfo> UISpellInfo::FromJson(const nlohmann::json& json) {
  auto record = std::make_shared<UISpellInfo>();
  // Even bad input gives a record, never null: ID 0, SlotPosition -1 and an empty name. LoadTable
  // can therefore append the result untested.
  if (!json.is_object()) {
    platform::Log::Write("A spell record is not an object: " + json.dump());
    return record;
  }
  // These keys are the stored format, so renaming one makes existing data fall back to the
  // default. Icon is not read here, only IconPath.
  platform::ReadField(json, "ID", record->ID);
  platform::ReadField(json, "SlotPosition", record->SlotPosition);
  platform::ReadField(json, "Name", record->Name);
  platform::ReadField(json, "IconPath", record->IconPath);
  platform::ReadField(json, "Description", record->Description);
  platform::ReadField(json, "Value", record->Value);
  platform::ReadField(json, "Cooldown", record->Cooldown);
  platform::ReadField(json, "CastTime", record->CastTime);
  platform::ReadField(json, "PowerCost", record->PowerCost);
  platform::ReadField(json, "Duration", record->Duration);
  platform::ReadField(json, "Rank", record->Rank);
  platform::ReadField(json, "StatMulti", record->StatMulti);
  platform::ReadField(json, "Flags", record->Flags);
  platform::ReadField(json, "SpellType", record->SpellType);
  platform::ReadField(json, "ScaleStat", record->ScaleStat);
  return record;
}

void UISpellInfo::Describe(platform::TooltipPanel& panel) const {
  ui::UISpellSlot::PrepareTooltip(panel, *this);
}

}  // namespace spells

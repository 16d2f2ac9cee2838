/*
 * Builds a rank-1 record for a named or random spell and then files it in the spell table.
 * Ownership is judged by the table alone, while free slots are judged by what the slot widgets
 * show. Between the two steps the record is in neither, so file it and rebuild the bar before
 * generating another, or the same slot can be chosen twice.
 */
#include "spells/spell_generator.h"

#include <algorithm>
#include <utility>

#include "game/calculation_util.h"
#include "game/locator.h"
#include "platform/log.h"
#include "platform/widgets/spell_slot.h"
#include "spells/custom_invoker.h"
#include "spells/spell_logic.h"
#include "spells/ui_spell_database.h"
#include "ui/ui_handler.h"

namespace spells {
namespace {

// Reserves the first bar slot that shows nothing right now.
void ReserveFreeSlot(UISpellInfo& spell) {
  // Lower slot numbers win. When every slot is assigned, SlotPosition stays as it was and no
  // notice is shown, but the spell is still handed out.
  for (int id = 1; id <= SpellLogic::TOTAL_SPELLS; ++id) {
    for (const platform::SpellSlot* slot : platform::SpellSlot::GetSlotsWithId(id)) {
      if (slot->IsAssigned()) continue;
      spell.SlotPosition = id;
      platform::Log::Write("Will add spell to slot : " + std::to_string(id));
      if (ui::UIHandler* handler = game::Locator::GetUIHandler()) handler->ShowNewSpellAvailable();
      return;
    }
  }
}

}  // namespace

std::shared_ptr<UISpellInfo> SpellGenerator::GenerateNewSpell() {
  return GenerateNewSpell(std::nullopt);
}

std::shared_ptr<UISpellInfo> SpellGenerator::GenerateNewSpell(
    std::optional<std::string> spellName) {
  auto record = std::make_shared<UISpellInfo>();
  if (!spellName) {
    const int count = static_cast<int>(CustomInvoker::possibleSpells.size());
    spellName = CustomInvoker::possibleSpells[static_cast<std::size_t>(
        game::CalculationUtil::GetRandomInt(0, count))];
  }
  record->Name = *spellName;
  // A random pick is tested too and is not drawn again, so the caller must expect null even when
  // it gave no name.
  if (HasSpell(record->Name)) {
    platform::Log::Write("User already has this spell " + record->Name + " will not add again");
    return nullptr;
  }
  // Name and Rank are set before GetSpellInfo takes the record over; the one it returns is used
  // from here on.
  record->Rank = 1;
  record = CustomInvoker::GetSpellInfo(std::move(record));
  ReserveFreeSlot(*record);
  return record;
}

void SpellGenerator::AddSpellToDatabase(const std::shared_ptr<UISpellInfo>& spell) {
  UISpellDatabase* table = UISpellDatabase::Instance();
  if (spell == nullptr || table == nullptr) return;
  const int index = GetFirstFreeID();
  if (index <= 0) {
    platform::Log::Write("Could not add spell to database: " + spell->Name);
    return;
  }
  spell->ID = index;
  table->Set(index, spell);
}

bool SpellGenerator::HasSpell(const std::string& spellName) {
  const UISpellDatabase* table = UISpellDatabase::Instance();
  if (table == nullptr) return false;
  return std::any_of(table->spells.begin(), table->spells.end(), [&](const auto& spell) {
    return spell != nullptr && spell->Name == spellName;
  });
}

int SpellGenerator::GetFirstFreeID() {
  int highest = 0;
  if (const UISpellDatabase* table = UISpellDatabase::Instance()) {
    for (const auto& spell : table->spells) {
      if (spell != nullptr) highest = std::max(highest, spell->ID);
    }
  }
  // Gaps are not filled: IDs 1, 2 and 5 give 6. An empty or missing table gives 1.
  return highest + 1;
}

}  // namespace spells

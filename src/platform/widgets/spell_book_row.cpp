/*
 * Shows a record in a spell-book row by looking up the row's parts anew on each call, so it holds
 * no pointers to them; a null record leaves the previous content standing.
 */
#include "platform/widgets/spell_book_row.h"

#include <string>

#include "platform/game_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/spell_slot.h"

namespace platform {
namespace {

void SetText(const GameObject& row, const char* child, std::string text) {
  const GameObject* part = row.Find(child);
  Label* label = part != nullptr ? part->GetComponentInChildren<Label>() : nullptr;
  if (label != nullptr) label->text = std::move(text);
}

}  // namespace

void SpellBookRow::SetSpellInfo(const std::shared_ptr<SpellRecord>& record) {
  if (record == nullptr) return;
  SetText(gameObject(), "Name", record->RecordName());
  SetText(gameObject(), "Rank", "Rank " + std::to_string(record->RecordRank()));
  SetText(gameObject(), "Description", record->RecordDescription());
  // Comes last, so that handlers of the slot's onAssign find the labels already written.
  if (auto* slot = gameObject().GetComponentInChildren<SpellSlot>()) slot->Assign(record);
}

}  // namespace platform

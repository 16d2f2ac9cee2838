// The action bar: rebuilds, badges, clicks and cooldowns.
#include "spells/spell_logic.h"

#include <utility>

#include "combat/character_data.h"
#include "game/game.h"
#include "game/locator.h"
#include "persistence/database_storage.h"
#include "platform/clock.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slot_cooldown.h"
#include "spells/custom_invoker.h"
#include "spells/spell_flags.h"
#include "spells/spell_generator.h"
#include "spells/ui_spell_database.h"
#include "ui/number_text.h"

namespace spells {
namespace {

using platform::SpellSlot;

// Null means either an empty slot or a record of another type; callers treat both as no spell
// shown.
std::shared_ptr<UISpellInfo> RecordOf(const SpellSlot& slot) {
  return std::dynamic_pointer_cast<UISpellInfo>(slot.record());
}

// Walks the whole tree below the object, so slots may be nested at any depth in a container.
void CollectSlots(const platform::GameObject& object, std::vector<SpellSlot*>& slots) {
  for (const auto& component : object.components()) {
    if (auto* slot = dynamic_cast<SpellSlot*>(component.get())) slots.push_back(slot);
  }
  for (const platform::GameObject* child : object.children()) CollectSlots(*child, slots);
}

}  // namespace

void SpellLogic::Awake() {
  // Invoke calls these operations by name, so the strings here and in the Invoke calls must stay
  // the same.
  RegisterOperation("UpdateSlotsInfo", [this] { UpdateSlotsInfo(); });
  RegisterOperation("HideSpellMessage", [this] { HideSpellMessage(); });
}

void SpellLogic::Start() {
  // The bar is filled before the listeners are added, so this first fill does not run OnAssign,
  // which would write a save for each spell placed.
  AssignAllSpellsToSlots();
  const platform::Handle<SpellLogic> self(this);
  for (const auto& container : m_SlotContainers) {
    if (!container) continue;
    std::vector<SpellSlot*> slots;
    CollectSlots(*container, slots);
    for (SpellSlot* slot : slots) {
      // The callbacks hold handles to both the slot and this component, and do nothing once either
      // is gone.
      const platform::Handle<SpellSlot> target(slot);
      slot->onClick.Add([self, target] {
        if (self && target) self->OnSpellClick(*target);
      });
      slot->onAssign.Add([self, target] {
        if (self && target) self->OnAssign(*target);
      });
    }
  }
  ClearAllHotKeys();
  HideSpellMessage();
  // Comes last because ClearAllHotKeys also wipes the potion count, which this call draws again.
  UpdateSlotsInfo();
}

void SpellLogic::UnassignBarSlots() {
  for (int id = 1; id <= TOTAL_SPELLS; ++id) {
    for (SpellSlot* slot : SpellSlot::GetSlotsWithId(id)) slot->Unassign();
  }
}

void SpellLogic::AssignAllSpellsToSlots() {
  // Emptied first, so that a slot whose spell has moved or left the table does not go on showing
  // it.
  UnassignBarSlots();
  UISpellDatabase* table = UISpellDatabase::Instance();
  if (table == nullptr) return;
  // A copy: the assign events may change the table's records, not its list.
  const std::vector<std::shared_ptr<UISpellInfo>> spells = table->spells;
  for (const auto& spell : spells) {
    if (spell == nullptr || spell->SlotPosition < 0) continue;
    for (SpellSlot* slot : SpellSlot::GetSlotsWithId(spell->SlotPosition)) slot->Assign(spell);
  }
}

void SpellLogic::UpdateSlotsInfo() {
  const UISpellDatabase* table = UISpellDatabase::Instance();
  if (table == nullptr) return;
  // A slot that holds nothing shows no badge: no empty plate, and nothing left over from
  // a potion that moved to another slot or was cleared away. A slot still showing a
  // record placed elsewhere is one a drop is about to empty.
  for (int id = 1; id <= TOTAL_SPELLS; ++id) {
    for (const SpellSlot* slot : SpellSlot::GetSlotsWithId(id)) {
      const std::shared_ptr<UISpellInfo> shown = RecordOf(*slot);
      if (shown == nullptr || shown->SlotPosition != id) UpdateSlotHotkeyText(nullptr, *slot);
    }
  }
  for (const auto& spell : table->spells) {
    if (spell == nullptr || spell->SlotPosition < 0) continue;
    // The overlays show the cooldown of whatever their slot holds, so redrawing the
    // badge is all that is left to do here.
    for (const SpellSlot* slot : SpellSlot::GetSlotsWithId(spell->SlotPosition)) {
      UpdateSlotHotkeyText(spell, *slot);
    }
  }
}

void SpellLogic::UpdateSlotHotkeyText(const std::shared_ptr<UISpellInfo>& spell,
                                      const SpellSlot& slot) {
  platform::GameObject* hotkey = slot.gameObject().Find("Hotkey");
  // A slot without a "Hotkey" child is left alone, even if it has a label.
  if (hotkey == nullptr) return;
  auto* image = hotkey->GetComponent<platform::Image>();
  auto* text = slot.gameObject().GetComponentInChildren<platform::Label>();
  // Null and every spell but the potion take the same path, which blanks the text and hides the
  // plate. One call therefore both draws a badge and removes one.
  const bool potion = spell != nullptr && spell->Name == CustomInvoker::POTION;
  if (text != nullptr) {
    text->text = potion ? ui::FormatNumber(spell->Value, "") : "";
    text->enabled = potion;
  }
  if (image != nullptr) image->enabled = potion;
}

void SpellLogic::ClearAllHotKeys() {
  for (int id = 1; id <= TOTAL_SPELLS; ++id) {
    for (const SpellSlot* slot : SpellSlot::GetSlotsWithId(id)) {
      platform::GameObject* hotkey = slot->gameObject().Find("Hotkey");
      if (hotkey == nullptr) continue;
      if (auto* text = slot->gameObject().GetComponentInChildren<platform::Label>()) {
        text->text = "";
        text->enabled = false;
      }
      if (auto* image = hotkey->GetComponent<platform::Image>()) image->enabled = true;
    }
  }
}

void SpellLogic::OnSpellClick(SpellSlot& slot) {
  // While a window pauses the game the bar and its keys rest: nothing is cast behind it.
  if (const game::Game* game = game::Locator::GetGame(); game != nullptr && game->paused) return;
  platform::CastBar* castBar = m_CastBar.Get();
  if (castBar == nullptr || !slot.IsAssigned()) return;
  // Tested before the cooldown, so a click during a cast gets the message, while a click on a
  // spell still cooling down is refused silently.
  if (castBar->IsCasting()) {
    ShowAlreadyCastingMessage();
    return;
  }
  const std::shared_ptr<UISpellInfo> spell = RecordOf(slot);
  if (spell == nullptr) return;
  const platform::SlotCooldown* cooldown = slot.Cooldown();
  // A spell whose Cooldown is 0 ignores the overlay, whatever that shows.
  if (spell->Cooldown > 0 && cooldown != nullptr && cooldown->IsOnCooldown()) return;
  const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  if (hero == nullptr || !hero->IsAlive()) return;
  const std::shared_ptr<Spell> built = CustomInvoker::GetSpell(spell);
  // A record of no known spell (a damaged save) casts nothing, so nothing starts.
  if (built == nullptr || !built->CanCast()) return;
  // The last test, so "Need target" appears only when nothing else stands in the way of the cast.
  if (built->NeedTarget() && !IsAnyEnemiesAlive()) {
    ShowNeedsTarget();
    return;
  }
  // Flags 2 or 3 contain InstantCast and skip the cast bar; 0 or 1 start it. With GameTime at 10
  // and a CastTime of 1.5, the bar is given 11.5 as its end.
  if (!flag_set::Has(spell->Flags, UISpellInfo_Flags::InstantCast)) {
    castBar->StartCasting(spell, spell->CastTime, clock().GameTime() + spell->CastTime);
  }
  // Reached by instant and timed spells alike. The cooldown below starts together with the cast,
  // not when the cast bar ends.
  if (game::Game* controller = game::Locator::GetGame()) controller->Spell(spell);
  UpdateCoolDownActionbar(*spell);
}

void SpellLogic::CastSpellOnPosition(int position) {
  for (SpellSlot* slot : SpellSlot::GetSlotsWithId(position)) {
    // Goes through OnSpellClick, so a key press meets the same tests as a click.
    if (slot->IsAssigned()) OnSpellClick(*slot);
  }
}

void SpellLogic::OnAssign(const SpellSlot& slot) {
  UISpellDatabase* table = UISpellDatabase::Instance();
  if (table == nullptr) return;
  // The slot is released before the new record claims it; the other way round, this loop would
  // clear the new claim too. If "Blast" from slot 2 lands on slot 1, which held "Potion", the
  // potion goes to -1 and then "Blast" moves from 2 to 1.
  for (const auto& spell : table->spells) {
    if (spell != nullptr && spell->SlotPosition == slot.ID) spell->SlotPosition = -1;
  }
  if (const std::shared_ptr<UISpellInfo> shown = RecordOf(slot)) {
    // Looked up by ID, so the position is written to the table's own record. A shown record whose
    // ID is not in the table claims nothing.
    if (const std::shared_ptr<UISpellInfo> spell = table->GetByID(shown->ID)) {
      spell->SlotPosition = slot.ID;
    }
  }
  // Saved only after both position changes, so the file never holds the state between them.
  persistence::DatabaseStorage().Save();
  // Redrawn at once, since the spell book that the drop came from pauses the game and
  // holds the delayed redraw until it closes.
  UpdateSlotsInfo();
  Invoke("UpdateSlotsInfo", kSlotsInfoDelay);
}

void SpellLogic::UpdateCoolDownActionbar(const UISpellInfo& spellInfo) {
  for (SpellSlot* slot : SpellSlot::GetSlots()) {
    platform::SlotCooldown* cooldown = slot->Cooldown();
    const std::shared_ptr<UISpellInfo> shown = RecordOf(*slot);
    // Matched by ID rather than by bar position, so each listed slot that shows this spell and has
    // an overlay starts the same cooldown.
    if (cooldown == nullptr || shown == nullptr || shown->ID != spellInfo.ID) continue;
    cooldown->StartCooldown(spellInfo.ID, spellInfo.Cooldown);
  }
}

void SpellLogic::ClearAllCooldowns() {
  for (SpellSlot* slot : SpellSlot::GetSlots()) {
    platform::SlotCooldown* cooldown = slot->Cooldown();
    if (cooldown != nullptr && slot->IsAssigned()) cooldown->InterruptCooldown();
  }
}

std::shared_ptr<UISpellInfo> SpellLogic::GetSpellByName(const std::string& spellName) const {
  const UISpellDatabase* table = UISpellDatabase::Instance();
  if (table == nullptr) return nullptr;
  for (int id = 0; id <= TOTAL_SPELLS; ++id) {
    std::shared_ptr<UISpellInfo> spell = table->GetByID(id);
    // Records without a name are passed over, so a search for an empty name gives null.
    if (spell != nullptr && !spell->Name.empty() && spell->Name == spellName) return spell;
  }
  return nullptr;
}

void SpellLogic::ClearSpells() {
  if (UISpellDatabase* table = UISpellDatabase::Instance()) table->DeleteAll();
  // The slots must be empty before the redraw: one still holding a potion record at its own
  // position would keep its badge.
  UnassignBarSlots();
  UpdateSlotsInfo();
  UpdateSpellBookSlots();
}

void SpellLogic::Reset() {
  if (UISpellDatabase* table = UISpellDatabase::Instance()) table->DeleteAll();
  UnassignBarSlots();
  // The order decides the slots and the IDs. With the table and bar emptied, the potion gets slot
  // 1 and ID 1, then the blast gets slot 2 and ID 2.
  for (const char* name : {CustomInvoker::POTION, CustomInvoker::BLAST}) {
    if (std::shared_ptr<UISpellInfo> spell = SpellGenerator::GenerateNewSpell(name)) {
      SpellGenerator::AddSpellToDatabase(spell);
    }
    // Between the grants, so that the second finds the first one's slot taken.
    AssignAllSpellsToSlots();
  }
  UpdateSlotsInfo();
  UpdateSpellBookSlots();
}

bool SpellLogic::IsAnyEnemiesAlive() const {
  for (const platform::GameObject* enemy : game::Locator::GetEnemies()) {
    // An enemy without CharacterData does not count as alive, and with no enemies the answer is
    // false.
    const auto* data = enemy->GetComponent<combat::CharacterData>();
    if (data != nullptr && data->IsAlive()) return true;
  }
  return false;
}

}  // namespace spells

/*
 * Plays the action bar for a hero without a human, one pass per frame. The pass first clears a
 * window that would hold up the game, then checks that a fight is on, and then walks the slots in
 * order of position. Clicks go through the same spell logic object that is asked whether a cast is
 * running, so an accepted cast can end the pass. The casts that took effect are tallied by spell
 * name for other code to read.
 */
#include "app/autoplay_casting.h"

#include <memory>
#include <set>
#include <string>

#include "combat/character_data.h"
#include "game/locator.h"
#include "platform/widgets/slot_cooldown.h"
#include "platform/widgets/spell_slot.h"
#include "spells/custom_invoker.h"
#include "spells/spell_logic.h"
#include "spells/ui_spell_info.h"
#include "ui/spell_tooltip_manager.h"
#include "ui/ui_handler.h"

namespace app {
namespace {

using spells::CustomInvoker;

bool Heals(const std::string& name) {
  static const std::set<std::string> healing = {CustomInvoker::POTION, CustomInvoker::HEAL,
                                                CustomInvoker::REBIRTH,
                                                CustomInvoker::REJUVINATION};
  return healing.contains(name);
}

void CloseNewSpellWindow() {
  ui::SpellTooltipManager* window = game::Locator::GetSpellTooltip();
  if (window == nullptr || !window->window || !window->window->IsOpen()) return;
  window->HideToolTip();
  if (ui::UIHandler* handler = game::Locator::GetUIHandler()) handler->ResumeIfNoWindowOpen();
}

}  // namespace

void AutoplayCasting::AfterFrame() {
  // Comes before the test of cast_, so the window is closed even when casting is off.
  CloseNewSpellWindow();
  if (!cast_) return;
  spells::SpellLogic* logic = game::Locator::GetSpellLogic();
  const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  if (logic == nullptr || hero == nullptr || !hero->IsAlive() || !logic->IsAnyEnemiesAlive()) {
    return;
  }
  // Taken once per pass: with a maximum of 200, a hero at 100 is hurt and one at 150 is not.
  const bool hurt = hero->hp < hero->maxHp * kHurt;
  for (int position = 1; position <= spells::SpellLogic::TOTAL_SPELLS; ++position) {
    // Asked again at each position, because a click on an earlier slot may have started a cast.
    if (logic->m_CastBar && logic->m_CastBar->IsCasting()) return;
    for (platform::SpellSlot* slot : platform::SpellSlot::GetSlotsWithId(position)) {
      const auto spell = std::dynamic_pointer_cast<spells::UISpellInfo>(slot->record());
      const platform::SlotCooldown* cooldown = slot->Cooldown();
      // The cast gives null for an empty slot or another kind of record. A slot without a cooldown
      // widget is still clicked, but its casts are never counted.
      if (spell == nullptr || (cooldown != nullptr && cooldown->IsOnCooldown())) continue;
      if (Heals(spell->Name) && !hurt) continue;
      logic->OnSpellClick(*slot);
      // Every spell has a cooldown, and the bar starts it only for a cast it took.
      if (cooldown != nullptr && cooldown->IsOnCooldown()) ++casts_[spell->Name];
    }
  }
}

}  // namespace app

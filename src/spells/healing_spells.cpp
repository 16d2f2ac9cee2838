/*
 * Defines four spells that restore the hero's hit points, all through HealHero. Heal and
 * Rejuvination use a scaled Value, Rebirth the hero's maximum, and Potion a fixed amount, because
 * its Value counts the potions left. That count lives in the record, so the potion's refresh must
 * not overwrite it; drinking lowers it in the table's record and then has the slots updated.
 */
#include "spells/healing_spells.h"

#include <string>
#include <utility>

#include "combat/buff.h"
#include "combat/character_data.h"
#include "game/locator.h"
#include "platform/log.h"
#include "spells/spell_constants.h"
#include "spells/spell_flags.h"
#include "spells/spell_logic.h"
#include "spells/ui_spell_database.h"
#include "ui/buff_ui.h"

namespace spells {

Potion::Potion(std::shared_ptr<UISpellInfo> spellInfo)
    : Spell(GetSpellInfo(std::move(spellInfo))) {}

std::shared_ptr<UISpellInfo> Potion::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  // A record gets its ID when it enters the table; before that it is a new grant.
  const bool granted = spell->ID == 0;
  // No value is passed here on purpose: each new Potion object refreshes its record through this
  // call, so a value would refill the stock at every cast.
  spell = Refresh(std::move(spell), {.icon = "hp",
                                     .sentence = "Drink a potion to restore health",
                                     .scalingLine = false,
                                     .cooldown = 10,
                                     .instant = true,
                                     .spellType = SpellType::TRUE});
  // A record with ID 0 starts at 3, while one already in the table with 1 potion left stays at 1.
  if (granted) spell->Value = kStartingStock;
  return spell;
}

bool Potion::CanCast() const {
  return spell->Value >= 1;
}

void Potion::Execute() {
  // The stock is tested here as well, so a call that did not ask CanCast first neither heals nor
  // spends.
  if (!CanCast()) {
    platform::Log::Write("There is no potion left to drink");
    return;
  }
  platform::Log::Write("Drinking a potion");
  HealHero(kHealing);
  if (UISpellDatabase* table = UISpellDatabase::Instance()) {
    // The charge comes off the record the table holds under this ID, and before the slots are
    // updated, so that they work from the new count.
    if (std::shared_ptr<UISpellInfo> stock = table->GetByID(spell->ID)) stock->Value -= 1;
  }
  if (SpellLogic* logic = game::Locator::GetSpellLogic()) logic->UpdateSlotsInfo();
}

Heal::Heal(std::shared_ptr<UISpellInfo> spellInfo) : Spell(GetSpellInfo(std::move(spellInfo))) {}

std::shared_ptr<UISpellInfo> Heal::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  return Refresh(std::move(spell), {.icon = "Heal_128",
                                    .sentence = "Heal yourself",
                                    .value = 10,
                                    .cooldown = 2.3f,
                                    .castTime = 1.4f,
                                    .spellType = SpellType::MAGIC,
                                    .statMulti = BASE_SCALE_MAGIC});
}

void Heal::Execute() {
  // Taken once, so the log and the heal agree. Value 10 at rank 10 with a multiplier of 4.5 gives
  // 10 × 2 × 4.5 = 90.
  const float amount = GetValueByRankAndScaling();
  platform::Log::Write("Heal restores " + std::to_string(amount));
  HealHero(amount);
}

Rebirth::Rebirth(std::shared_ptr<UISpellInfo> spellInfo)
    : Spell(GetSpellInfo(std::move(spellInfo))) {}

std::shared_ptr<UISpellInfo> Rebirth::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  return Refresh(std::move(spell), {.icon = "Rebirth_128",
                                    .sentence = "Instantly restores all your lost health",
                                    .value = 0,
                                    .cooldown = 60,
                                    .instant = true,
                                    .spellType = SpellType::TRUE});
}

void Rebirth::Execute() {
  const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  if (hero == nullptr) return;
  platform::Log::Write("Rebirth restores " + std::to_string(hero->maxHp));
  // The whole maximum is passed, not the missing part; it covers the loss however low the hero is,
  // and neither rank nor stats enter into it.
  HealHero(hero->maxHp);
}

Rejuvination::Rejuvination(std::shared_ptr<UISpellInfo> spellInfo)
    : Spell(GetSpellInfo(std::move(spellInfo))) {}

std::shared_ptr<UISpellInfo> Rejuvination::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  return Refresh(std::move(spell), {.icon = "Icon_Leafs_128",
                                    .sentence = "Heal yourself over time",
                                    .value = 3,
                                    .cooldown = 8,
                                    .castTime = 2,
                                    .instant = true,
                                    .spellType = SpellType::MAGIC,
                                    .statMulti = BASE_SCALE_MAGIC});
}

void Rejuvination::Initiate() {
  Spell::Initiate();
  // Being instant, the spell has no opening wait, so its heals come at 2, 4 and 6 s, and the 6 s
  // bar entry below ends with the last one.
  Ticks = 3;
  if (ui::BuffUI* bar = game::Locator::GetPlayerBuffUI()) {
    bar->AddBuffToUI(std::make_shared<combat::Buff>(
        combat::Buff::BUFF_REJUVINATION, CastTime * static_cast<float>(Ticks), 0, spell->Icon));
  }
}

void Rejuvination::Execute() {
  HealHero(GetValueByRankAndScaling());
}

}  // namespace spells

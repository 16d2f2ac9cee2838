/*
 * Derives a character's stats from base fields, items, buffs and level, and keeps its experience
 * and gold. UpdateData rebuilds the derived stats from scratch, so running it again does not stack
 * bonuses. The `hero` flag splits the rules: an enemy takes its level from Game and holds its
 * reward in `xp`, while the hero collects `xp` towards the next level. Notify carries events to
 * the CombatEvents listeners on the same object.
 */
#include "combat/character_data.h"

#include <nlohmann/json.hpp>

#include "audio/character_audio.h"
#include "combat/combat_events.h"
#include "game/game.h"
#include "game/locator.h"
#include "items/inventory.h"
#include "items/ui_item_database.h"
#include "platform/log.h"
#include "platform/template.h"
#include "ui/ui_handler.h"

namespace combat {

void CharacterData::ReadFields(const nlohmann::json& fields) {
  using platform::ReadField;
  ReadField(fields, "savePosition", savePosition);
  ReadField(fields, "hero", hero);
  ReadField(fields, "hpLevelMultiplier", hpLevelMultiplier);
  ReadField(fields, "damageLevelMultiplier", damageLevelMultiplier);
  ReadField(fields, "xpPerLevelMultiplier", xpPerLevelMultiplier);
  ReadField(fields, "critFromAgiMulti", critFromAgiMulti);
  ReadField(fields, "baseHp", baseHp);
  ReadField(fields, "baseDamage", baseDamage);
  ReadField(fields, "baseStamina", baseStamina);
  ReadField(fields, "baseStrength", baseStrength);
  ReadField(fields, "baseAgility", baseAgility);
  ReadField(fields, "baseIntelligence", baseIntelligence);
  ReadField(fields, "baseAttackSpeed", baseAttackSpeed);
  ReadField(fields, "baseCritDamageMultiplier", baseCritDamageMultiplier);
  ReadField(fields, "baseBlockChance", baseBlockChance);
  ReadField(fields, "baseLifeSteal", baseLifeSteal);
  ReadField(fields, "baseThorns", baseThorns);
  ReadField(fields, "baseArmor", baseArmor);
  ReadField(fields, "baseMagicResist", baseMagicResist);
  ReadField(fields, "baseXp", baseXp);
}

void CharacterData::Awake() {
  // CharacterDied schedules the removal under this name.
  RegisterOperation("DestroyObject", [this] { DestroyObject(); });
}

void CharacterData::Start() {
  if (!hero) {
    if (game::Game* game = game::Locator::GetGame()) {
      // Has to precede CalculateXp and UpdateData, which both scale with the level.
      level = game->level;
    } else {
      platform::Log::Write("An enemy found no Game to take its level from");
    }
  }
  buffs.clear();
  deBuffs.clear();
  CalculateXp();
  UpdateData();
  hp = maxHp;
}

// The reset comes first and the totals last, because items and buffs change the stats in between.
// Current hp is left alone, so a caller that wants full health sets it afterwards.
void CharacterData::UpdateData() {
  SetBaseStats();
  if (hero) {
    for (const items::ItemRef& item : items::UIItemDatabase::Instance().items) item->Stats(*this);
  }
  for (const std::shared_ptr<Buff>& buff : buffs) buff->Execute(*this);
  // With 20 stamina, 100 baseHp and 10 per level, level 3 gives 20 + 100 + 30 = 150.
  maxHp = stamina + (baseHp + hpLevelMultiplier * static_cast<float>(level));
  autoDamage = extraDamage + (baseDamage + damageLevelMultiplier * static_cast<float>(level));
}

void CharacterData::SetBaseStats() {
  armor = baseArmor;
  magicResistance = baseMagicResist;
  stamina = baseStamina;
  strength = baseStrength;
  agility = baseAgility;
  intelligence = baseIntelligence;
  attack_speed = baseAttackSpeed;
  blockChance = baseBlockChance;
  lifeSteal = baseLifeSteal;
  thorns = baseThorns;
  extraDamage = 0;
  critDamageMultiplier = baseCritDamageMultiplier;
  critChance = baseAgility * critFromAgiMulti;
}

// One call can pass several levels. With baseXp 100, 50 more per level and 400 xp at level 1, it
// spends 150, then 200, and stops at level 3 with 50 left of the 250 needed.
void CharacterData::CalculateXp() {
  const float need = baseXp + xpPerLevelMultiplier * static_cast<float>(level);
  if (!hero) {
    xp = need;
    return;
  }
  xpForLevel = need;
  if (xp >= need) {
    level += 1;
    xp -= need;
    // The recursion settles the final level and xpForLevel first; the effects then run once per
    // level gained, all seeing the final values.
    CalculateXp();
    LevelUpEffect();
  }
}

void CharacterData::AddXp(float xpToAdd) {
  xp += xpToAdd;
  CalculateXp();
}

void CharacterData::LevelUpEffect() {
  if (auto* sounds = gameObject().GetComponent<audio::CharacterAudio>()) sounds->PlayLevelUpAudio();
  Notify([](CombatEvents& listener) { listener.OnLevelUp(); });
  if (ui::UIHandler* hud = game::Locator::GetUIHandler()) hud->SetLevelUpText("You leveled up!");
}

// A price equal to the gold held is affordable.
bool CharacterData::CanAfford(double cost) const {
  return cost <= static_cast<double>(gold);
}

// Does not check the funds: a cost above the gold held makes it negative, so callers ask CanAfford
// first.
void CharacterData::RemoveGold(double cost) {
  gold -= static_cast<float>(cost);
  Save(false);
  ShowGold();
}

void CharacterData::AddGold(float sellValue) {
  gold += sellValue;
  Save(false);
  ShowGold();
}

void CharacterData::ShowGold() {
  if (items::Inventory* inventory = game::Locator::GetInventory())
    inventory->UpdateGoldInInventory();
}

// Resets progress only; maxHp and autoDamage keep the old level's values until the next
// UpdateData.
void CharacterData::Reset() {
  level = 1;
  xp = 0;
  gold = 0;
  lives = 3;
}

void CharacterData::Notify(const std::function<void(CombatEvents&)>& event) {
  // Collected first: a listener may add components while it handles the event.
  std::vector<CombatEvents*> listeners;
  for (const auto& component : gameObject().components()) {
    // CombatEvents is a separate base beside Component, so listeners are recognised by a run-time
    // cast; components that do not implement it are skipped.
    if (auto* listener = dynamic_cast<CombatEvents*>(component.get())) {
      listeners.push_back(listener);
    }
  }
  // These are raw pointers, so a handler must not free a listener that is still waiting for its
  // call.
  for (CombatEvents* listener : listeners) event(*listener);
}

}  // namespace combat

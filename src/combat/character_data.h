#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "combat/buff.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/sprites/sprite_picture.h"

namespace items {
enum class UIEquipmentType : std::int32_t;
}  // namespace items

namespace combat {

class CombatEvents;

// The component that makes a scene object a fighting character: the hero (tagged
// "Player", `hero` true) and every enemy, boss and minion. It holds the base stats set
// by scene or template data, the derived stats recomputed from base stats, level and
// buffs, hit points, experience and level, and the hero's gold and lives.
//
// Percent fields hold whole percentages (12.5 means 12.5 %). An armour or magic
// resistance of exactly -1 makes the character immune to the damage types that use it.
class CharacterData : public platform::Component {
 public:
  int savePosition = 1;
  bool hero = false;
  bool isCasting = false;
  bool isInPosition = false;
  float hpLevelMultiplier = 2;
  float damageLevelMultiplier = 0.5f;
  float xpPerLevelMultiplier = 10;
  float critFromAgiMulti = 0.3f;
  float critDamageMultiplier = 1.25f;
  float baseHp = 5;
  float baseDamage = 1;
  float baseStamina = 0;
  float baseStrength = 0;
  float baseAgility = 0;
  float baseIntelligence = 0;
  float baseAttackSpeed = 0;
  float baseCritDamageMultiplier = 1.25f;
  float baseBlockChance = 0;
  float baseLifeSteal = 0;
  float baseThorns = 0;
  float baseArmor = 0;
  float baseMagicResist = 0;
  float baseXp = 100;
  float xpForLevel = 100;
  float maxHp = 10;
  float stamina = 0;
  float strength = 0;
  float agility = 0;
  float intelligence = 0;
  float armor = 0;
  float magicResistance = 0;
  float attack_speed = 0;
  float critChance = 0;
  float blockChance = 0;
  float lifeSteal = 0;
  float thorns = 0;
  float extraDamage = 0;
  int level = 1;
  // Hero: experience toward the next level. Enemy: experience it awards when killed.
  float xp = 0;
  float hp = 0;
  float autoDamage = 1;
  // Copper units.
  float gold = 0;
  int lives = 3;
  std::vector<std::shared_ptr<Buff>> buffs;
  std::vector<std::shared_ptr<Buff>> deBuffs;
  int buffCount = 0;

  // Template fields: the base values, the level multipliers, "hero" and "savePosition".
  void ReadFields(const nlohmann::json& fields);

  void Awake() override;
  // An enemy takes the current wave as its level; then the experience step, the stats
  // and full hit points.
  void Start() override;

  // Stats and progression.
  void UpdateData();
  void SetBaseStats();
  void CalculateXp();
  void AddXp(float xpToAdd);
  void LevelUpEffect();
  bool CanAfford(double cost) const;
  void RemoveGold(double cost);
  void AddGold(float sellValue);
  void SetCasting(bool casting) { isCasting = casting; }
  bool IsCasting() const { return isCasting; }
  bool IsAlive() const { return hp > 0; }
  void Reset();

  // Persistence. The hero's level, experience, gold and lives live in the preference
  // store under GetSaveSlot() + "_level", "_xp", "_gold" and "_lives"; the save file
  // (item and spell tables) goes with them when asked.
  std::string GetSaveSlot() const;
  void Save(bool saveDatabase);
  void Load(bool loadDatabase);

  // Damage, healing and death. damageType takes the spell type values (1 true,
  // 2 physical, 4 magic, 8 thorns; others count as true damage); penetration is the
  // percentage of the resistance ignored; source is the attacker, to which thorns reply.
  // Returns the damage dealt, or on a killing blow the new hit points plus the
  // unmitigated damage (what life steal is computed from).
  float TakeDamage(float damage, bool crit, int damageType, float penetration,
                   platform::GameObject* source);
  float GetDamageAfterShield(float damageAfterArmor);
  void Heal(float amount);
  float GetDamageAuto(bool crit) const;
  void CharacterDied();
  void CreateScrollingCombatText(const std::string& text);
  void CreateScrollingCombatText(float amount, int type, bool crit);
  // This character's named sound ("Blocked", "Immune"), when it has one.
  void PlayNamedSound(const std::string& name);
  void DestroyObject();

  // The buff list. Adding shows the buff on the hero's buff bar and recomputes the hero;
  // removing recomputes nothing (the caller does).
  void AddBuff(std::shared_ptr<Buff> buff);
  void RemoveBuff(const std::shared_ptr<Buff>& buff);
  void RemoveBuff(int buffType);
  const std::vector<std::shared_ptr<Buff>>& GetBuffs() const { return buffs; }
  const std::vector<std::shared_ptr<Buff>>& GetDeBuffs() const { return deBuffs; }
  bool HasBuffActive(int buffType);
  // Fight start: no buffs, fresh stats, full hit points.
  void ClearBuffsAndStats();

  // The look of worn equipment, on the sprite rig among the character's descendants.
  // Dresses the equipment type in the sprite-library entry named `equipSprite`, or
  // undresses it when the name is empty; a name the library lacks changes nothing.
  // Undressed boots leave the legs of "PeasantClothing".
  void Equip(const std::string& equipSprite, items::UIEquipmentType equipType);
  // The bare look: nothing worn but the "Underpants2" set.
  void ResetEquipment();
  std::vector<platform::Picture> GetGlovesSprites(
      const std::vector<platform::Picture>& sprites) const;
  std::vector<platform::Picture> GetLowerArmorprites(
      const std::vector<platform::Picture>& sprites) const;
  // The helmet picture set directly, or to the picture of the helmet entry with that name
  // (and collection); the position is not used.
  void Equip(const platform::Picture& item, int position);
  void Equip(const std::string& itemName, const std::string& collection, int position);
  void Equip(const std::string& itemName, int position);

 private:
  void Notify(const std::function<void(CombatEvents&)>& event);
  // The bag's money labels, after a change of gold.
  void ShowGold();
  void GiveExperienceToHero();
};

}  // namespace combat

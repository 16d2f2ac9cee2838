#include "content/enemy_roster.h"

#include "content/boss_effects.h"
#include "content/character_looks.h"

namespace content {

using nlohmann::json;

CharacterSpec Enemy(const std::string& name, json stats, float width, float height) {
  CharacterSpec spec;
  spec.name = name;
  spec.look = EnemyLook(name);
  spec.stats = std::move(stats);
  spec.width = width;
  spec.height = height;
  return spec;
}

std::vector<CharacterSpec> RegularEnemies() {
  return {
      Enemy("Goblin",
            {{"baseHp", 9},
             {"baseDamage", 1.5},
             {"baseAttackSpeed", 1.9},
             {"hpLevelMultiplier", 3},
             {"damageLevelMultiplier", 0.35}},
            0.9f, 1.6f),
      Enemy("Skeleton", {{"baseHp", 7},
                         {"baseDamage", 2},
                         {"baseAttackSpeed", 1.7},
                         {"baseArmor", 4},
                         {"hpLevelMultiplier", 2.6},
                         {"damageLevelMultiplier", 0.4}}),
      Enemy("Bandit", {{"baseHp", 12},
                       {"baseDamage", 1.2},
                       {"baseAttackSpeed", 1.5},
                       {"baseAgility", 20},
                       {"hpLevelMultiplier", 3.2},
                       {"damageLevelMultiplier", 0.3}}),
      Enemy("Wolf",
            {{"baseHp", 8},
             {"baseDamage", 1.4},
             {"baseAttackSpeed", 1.2},
             {"hpLevelMultiplier", 2.4},
             {"damageLevelMultiplier", 0.3}},
            1.6f, 1.2f),
      Enemy("Slime",
            {{"baseHp", 14},
             {"baseDamage", 1},
             {"baseAttackSpeed", 2.2},
             {"baseMagicResist", 10},
             {"hpLevelMultiplier", 3.6},
             {"damageLevelMultiplier", 0.3}},
            1.4f, 1.2f),
  };
}

CharacterSpec HeroSpec() {
  CharacterSpec spec;
  spec.name = "Hero";
  spec.tag = "Player";
  spec.look = HeroLook();
  spec.stats = {{"hero", true},
                {"baseHp", 150},
                {"baseDamage", 4},
                {"baseAttackSpeed", 1.4},
                {"baseStamina", 0},
                {"baseStrength", 5},
                {"baseIntelligence", 5},
                {"baseAgility", 10},
                {"baseArmor", 8},
                {"hpLevelMultiplier", 5},
                {"damageLevelMultiplier", 1.2}};
  spec.healthBar = false;
  spec.extraComponents = {{{"type", "ShieldEffect"}, {"fields", {{"shield", "MagicShield"}}}}};
  spec.extraChildren = {ShieldBubble()};
  return spec;
}

}  // namespace content

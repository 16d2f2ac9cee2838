#include "content/enemy_roster.h"

#include "content/character_looks.h"

namespace content {
namespace {

using nlohmann::json;

CharacterSpec Enemy(const char* name, json stats, float width = 1.0f, float height = 2.0f) {
  CharacterSpec spec;
  spec.name = name;
  spec.look = EnemyLook(name);
  spec.stats = std::move(stats);
  spec.width = width;
  spec.height = height;
  return spec;
}

}  // namespace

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

std::vector<CharacterSpec> Bosses() {
  return {
      Enemy("Stone Golem",
            {{"baseHp", 40},
             {"baseDamage", 3},
             {"baseAttackSpeed", 2.6},
             {"baseArmor", 10},
             {"baseXp", 300},
             {"hpLevelMultiplier", 4},
             {"damageLevelMultiplier", 0.5}},
            1.8f, 3.2f),
      Enemy("Flame Warden",
            {{"baseHp", 30},
             {"baseDamage", 4},
             {"baseAttackSpeed", 2.2},
             {"baseMagicResist", 20},
             {"baseXp", 300},
             {"hpLevelMultiplier", 4},
             {"damageLevelMultiplier", 0.55}},
            1.6f, 3.0f),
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
  return spec;
}

}  // namespace content

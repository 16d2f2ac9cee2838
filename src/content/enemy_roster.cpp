/*
 * Holds the starting numbers of the regular enemies and the hero as CharacterSpec values, which
 * CharacterTemplate later turns into templates. Enemies go through one helper that finds the look
 * by name and keeps the spec's defaults for the rest. The hero is filled in by hand, because tag,
 * look, health bar and extra parts all differ from those defaults.
 */
#include "content/enemy_roster.h"

#include "content/boss_effects.h"
#include "content/character_looks.h"

namespace content {

using nlohmann::json;

// The name does double duty as template name and as key into the look table, so a misspelt one
// still works but appears as the grey fallback fighter. Tag "Enemy" and the health bar come from
// the defaults of CharacterSpec.
CharacterSpec Enemy(const std::string& name, json stats, float width, float height) {
  CharacterSpec spec;
  spec.name = name;
  spec.look = EnemyLook(name);
  spec.stats = std::move(stats);
  spec.width = width;
  spec.height = height;
  return spec;
}

// Stats that an enemy does not list are left out rather than set to zero: only the Skeleton names
// armour, the Bandit agility and the Slime magic resistance. The Skeleton and the Bandit use the
// default box of 1 by 2; the Wolf and the Slime are wider than tall.
std::vector<CharacterSpec> RegularEnemies() {
  return {
      Enemy("Goblin",
            {{"baseHp", 108},
             {"baseDamage", 1.2},
             {"baseAttackSpeed", 1.9},
             {"hpLevelMultiplier", 36},
             {"damageLevelMultiplier", 3.15}},
            0.9f, 1.6f),
      Enemy("Skeleton", {{"baseHp", 84},
                         {"baseDamage", 1.6},
                         {"baseAttackSpeed", 1.7},
                         {"baseArmor", 4},
                         {"hpLevelMultiplier", 31.2},
                         {"damageLevelMultiplier", 3.6}}),
      Enemy("Bandit", {{"baseHp", 144},
                       {"baseDamage", 0.96},
                       {"baseAttackSpeed", 1.5},
                       {"baseAgility", 20},
                       {"hpLevelMultiplier", 38.4},
                       {"damageLevelMultiplier", 2.7}}),
      Enemy("Wolf",
            {{"baseHp", 96},
             {"baseDamage", 1.12},
             {"baseAttackSpeed", 1.2},
             {"hpLevelMultiplier", 28.8},
             {"damageLevelMultiplier", 2.7}},
            1.6f, 1.2f),
      Enemy("Slime",
            {{"baseHp", 168},
             {"baseDamage", 0.8},
             {"baseAttackSpeed", 2.2},
             {"baseMagicResist", 10},
             {"hpLevelMultiplier", 43.2},
             {"damageLevelMultiplier", 2.7}},
            1.4f, 1.2f),
  };
}

CharacterSpec HeroSpec() {
  CharacterSpec spec;
  spec.name = "Hero";
  spec.tag = "Player";
  spec.look = HeroLook();
  // The hero starts far above the enemies but has small multipliers: 500 hit points with 2,
  // against 108 with 36 for the Goblin.
  spec.stats = {{"hero", true},
                {"baseHp", 500},
                {"baseDamage", 4},
                {"baseAttackSpeed", 1.4},
                {"baseStamina", 0},
                {"baseStrength", 5},
                {"baseIntelligence", 5},
                {"baseAgility", 10},
                {"baseArmor", 15},
                {"hpLevelMultiplier", 2},
                {"damageLevelMultiplier", 1.2}};
  // The hero's health is shown by the HUD's bar instead.
  spec.healthBar = false;
  // The outer braces are the vector, the next pair the component, the inner ones its key and value
  // pairs. The type also goes through CharacterSoundFields, which gives it a sound if an effect
  // recipe has that name.
  spec.extraComponents = {{{"type", "ShieldEffect"}, {"fields", {{"shield", "MagicShield"}}}}};
  spec.extraChildren = {ShieldBubble()};
  return spec;
}

}  // namespace content

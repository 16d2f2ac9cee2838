/*
 * Defines the bosses and the two minions that some of them call in, as character specs made of
 * base stats, a size and a list of mechanics. Small builders turn each mechanic into a component
 * record with its settings, and nest the effect, fire floor or minion templates it needs inside
 * those settings. Boss then attaches the records to a spec made by the enemy roster's Enemy.
 * Everything is built afresh on each call, with no state kept between them.
 */
#include "content/boss_roster.h"

#include <optional>
#include <string>
#include <vector>

#include "content/boss_effects.h"
#include "content/enemy_roster.h"

namespace content {
namespace {

using nlohmann::json;

// Floors come in from beyond the right edge of the fight view; minions appear on its
// right side, so their arrival is seen.
constexpr float kFloorSpawnX = 10.5f;
constexpr float kMinionSpawnX = 8.0f;

// The type has to be a name the component registry knows, and the keys in the fields have to be
// those the component reads. Both are plain text, so a misspelling still compiles.
json Mechanic(const char* type, json fields) {
  return {{"type", type}, {"fields", std::move(fields)}};
}

// The two times are all that differs between bosses: the Stone Golem uses 4 and 10, the Ember
// Colossus 6 and 12.
json ArmorAdder(float firstTime, float timeBetween) {
  return Mechanic("ArmorAdder", {{"firstTime", firstTime},
                                 {"timeBetween", timeBetween},
                                 {"icon", "ArmorBoost"},
                                 {"boostEffect", ArmorBoostFlash()}});
}

// An armour record for the changer: the look it puts on (an armour set of the sprite
// library, worn on the chest) and its two resistances.
json ArmorRecord(const char* name, const char* sprite, int armor, int magicResistance) {
  return {{"Name", name},
          {"EquipType", 4},
          {"EquipSprite", sprite},
          {"Armor", armor},
          {"MagicResistance", magicResistance}};
}

// Both records have the same type, so the compiler does not notice if they are swapped: the
// physical one comes first. For the Runed Sentinel that is armour 50 with magic resistance 0, and
// the second record is the reverse.
json ArmorChanger(json physArmor, json mrArmor, float timeBetween) {
  return Mechanic("ArmorChanger", {{"firstTime", 0},
                                   {"timeBetween", timeBetween},
                                   {"physArmor", std::move(physArmor)},
                                   {"mrArmor", std::move(mrArmor)},
                                   {"changeEffect", ArmorSwitchBurst()}});
}

// Only the damage varies by boss; the timing is shared. The spawn height is the ground itself,
// with nothing added, because the floor's position is the middle of its base.
json FireFloorSpawner(float damage) {
  return Mechanic("FireFloorSpawner", {{"firstTime", 4},
                                       {"timeBetween", 5},
                                       {"damage", damage},
                                       {"spawnPosition", {kFloorSpawnX, kGroundTop, 0}},
                                       {"fireFloorTemplate", FireFloorTemplate()}});
}

// A minion left out of the content (logged) leaves its spawner without a template, which
// the spawner refuses with a line of its own.
json MinionTemplate(const CharacterSpec& minion) {
  const std::optional<platform::Template> made = CharacterTemplate(minion);
  return made ? made->ToJson() : json();
}

// A character's position is its middle, so half its height is added to stand it on the ground: a
// Goblin Runt of height 1.1 appears at -2.23 + 0.55 = -1.68. The whole minion template is
// embedded, so a change to a minion's spec reaches its boss without further edits.
json MinionSpawner(const CharacterSpec& minion, float timeBetween) {
  return Mechanic("MinionSpawner",
                  {{"firstTime", 5},
                   {"timeBetween", timeBetween},
                   {"spawnPosition", {kMinionSpawnX, kGroundTop + minion.height / 2, 0}},
                   {"minionTemplate", MinionTemplate(minion)},
                   {"arrivalEffect", MinionArrivalPuff()}});
}

// A boss whose armour changer dresses it wears a sprite rig.
json SpriteRig() {
  // The empty object keeps the record in the same shape as the mechanics. Without a rig,
  // CharacterData::Equip only writes a log line and the change of armour would not be seen.
  return {{"type", "SpriteRig"}, {"fields", json::object()}};
}

// The mechanics replace whatever list of extra components Enemy left in the spec; they are not
// appended to it. The list is a vector even for a single mechanic, hence the braces at each call.
CharacterSpec Boss(const char* name, json stats, float width, float height,
                   std::vector<json> mechanics) {
  CharacterSpec spec = Enemy(name, std::move(stats), width, height);
  spec.extraComponents = std::move(mechanics);
  return spec;
}

}  // namespace

// Serves as the Goblin Warchief's minion through MinionSpawner, so its stats and height also shape
// that fight.
CharacterSpec GoblinRunt() {
  return Enemy("Goblin Runt",
               {{"baseHp", 48},
                {"baseDamage", 5.4},
                {"baseAttackSpeed", 1.6},
                {"baseXp", 40},
                {"hpLevelMultiplier", 14.4},
                {"damageLevelMultiplier", 1.08}},
               0.7f, 1.1f);
}

// The Bone Tyrant's minion. It has less base health than the Goblin Runt but hits harder and
// brings some armour.
CharacterSpec BoneThrall() {
  return Enemy("Bone Thrall",
               {{"baseHp", 36},
                {"baseDamage", 7.2},
                {"baseAttackSpeed", 1.8},
                {"baseArmor", 6},
                {"baseXp", 40},
                {"hpLevelMultiplier", 12},
                {"damageLevelMultiplier", 1.26}},
               0.7f, 1.3f);
}

std::vector<CharacterSpec> Bosses() {
  // The first four bosses show one mechanic each: armour boosts, armour changes, fire floors,
  // minions. The last two combine a pair of them. The stat keys are CharacterData's field names,
  // and a boss with an armour changer also needs the sprite rig in its list.
  return {
      Boss("Stone Golem",
           {{"baseHp", 80},
            {"baseDamage", 1.5},
            {"baseAttackSpeed", 2.6},
            {"baseArmor", 12},
            {"baseXp", 300},
            {"hpLevelMultiplier", 84},
            {"damageLevelMultiplier", 7}},
           1.8f, 3.2f, {ArmorAdder(4, 10)}),
      Boss("Runed Sentinel",
           {{"baseHp", 100},
            {"baseDamage", 1.6},
            {"baseAttackSpeed", 2.3},
            {"baseXp", 300},
            {"hpLevelMultiplier", 108},
            {"damageLevelMultiplier", 6}},
           1.4f, 3.0f,
           {SpriteRig(), ArmorChanger(ArmorRecord("Runed Plate", "KnightArmor", 50, 0),
                                      ArmorRecord("Warded Robe", "MageRobe", 0, 50), 6)}),
      Boss("Flame Warden",
           {{"baseHp", 90},
            {"baseDamage", 6},
            {"baseAttackSpeed", 2.2},
            {"baseMagicResist", 20},
            {"baseXp", 300},
            {"hpLevelMultiplier", 144},
            {"damageLevelMultiplier", 0.9}},
           1.6f, 3.0f, {FireFloorSpawner(0.015f)}),
      Boss("Goblin Warchief",
           {{"baseHp", 90},
            {"baseDamage", 1.3},
            {"baseAttackSpeed", 2.0},
            {"baseArmor", 6},
            {"baseXp", 300},
            {"hpLevelMultiplier", 41.6},
            {"damageLevelMultiplier", 4.95}},
           1.6f, 2.6f, {MinionSpawner(GoblinRunt(), 7)}),
      Boss("Bone Tyrant",
           {{"baseHp", 90},
            {"baseDamage", 1.5},
            {"baseAttackSpeed", 2.4},
            {"baseXp", 320},
            {"hpLevelMultiplier", 72},
            {"damageLevelMultiplier", 6}},
           1.4f, 3.1f,
           {SpriteRig(), MinionSpawner(BoneThrall(), 8),
            ArmorChanger(ArmorRecord("Bone Plate", "BoneArmor", 45, 0),
                         ArmorRecord("Grave Shroud", "MageRobe", 0, 45), 7)}),
      Boss("Ember Colossus",
           {{"baseHp", 100},
            {"baseDamage", 6},
            {"baseAttackSpeed", 2.8},
            {"baseArmor", 10},
            {"baseXp", 340},
            {"hpLevelMultiplier", 144},
            {"damageLevelMultiplier", 0.9}},
           1.9f, 3.4f, {FireFloorSpawner(0.013f), ArmorAdder(6, 12)}),
  };
}

}  // namespace content

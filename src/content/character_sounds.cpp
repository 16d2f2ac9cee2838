/*
 * Derives a character's sounds from the same JSON look that it is drawn from, so a new look needs
 * no sound table of its own. The weapon, or the rig when the hand is empty, gives a kind that
 * selects the swing and hit clips; tag, rig, features and aura give the death clip. The results
 * are lists of entries pairing a name with a clip, for characters and for the interface alike. The
 * hero's list is longer, as weapons and spells change during play.
 */
#include "content/character_sounds.h"

#include <string>

#include "audio/interface_audio.h"
#include "content/sound_effects.h"
#include "spells/custom_invoker.h"

namespace content {
namespace {

using nlohmann::json;

// Weapon shapes of the looks and the rig, by the kind of sound they make.
constexpr const char* kShapeKinds[][2] = {
    {"sword", "blade"},   {"scimitar", "blade"}, {"rapier", "blade"},
    {"dagger", "dagger"}, {"axe", "axe"},        {"club", "blunt"},
    {"mace", "blunt"},    {"hammer", "blunt"},   {"staff", "staff"},
};

// A missing key, a value that is not a string and a look that is not an object all read as an
// empty string, so callers fall through to their defaults instead of throwing.
std::string Text(const json& look, const char* key) {
  auto it = look.find(key);
  return it != look.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool HasFeature(const json& look, const char* feature) {
  auto it = look.find("features");
  if (it == look.end() || !it->is_array()) return false;
  for (const json& f : *it) {
    if (f.is_string() && f.get<std::string>() == feature) return true;
  }
  return false;
}

// The sound kind of an empty hand: beasts claw, slimes and golems slam.
std::string WeaponKind(const json& look) {
  // "none" is not a listed shape, so it falls through to the rig, as any unlisted weapon would:
  // the Wolf claws, the Slime and the Stone Golem slam.
  const std::string weapon = Text(look, "weapon");
  for (const auto& [shape, kind] : kShapeKinds) {
    if (weapon == shape) return kind;
  }
  return Text(look, "rig") == "quadruped" ? "claw" : "slam";
}

// The order decides when several tests fit. The Ember Colossus has both the "rocky" feature and an
// aura and dies as a golem, because "rocky" is tested first; moving the aura test up would give
// every rocky boss the boss sound.
std::string DeathKind(const std::string& tag, const json& look) {
  if (tag == "Player") return "hero";
  const std::string rig = Text(look, "rig");
  if (rig == "quadruped") return "beast";
  if (rig == "slime") return "slime";
  if (HasFeature(look, "rocky")) return "golem";
  if (look.contains("aura")) return "boss";
  return "humanoid";
}

bool HasEffect(const std::string& name) {
  for (const EffectRecipe& effect : EffectRecipes()) {
    if (effect.name == name) return true;
  }
  return false;
}

// Name and clip are separate so that several names can share a clip: "Hit sword" and "Hit rapier"
// both lead to the hit of a blade.
json Entry(const std::string& name, const std::string& clip) {
  return {{"name", name}, {"audio", clip}};
}

}  // namespace

json InterfaceSoundFields() {
  using audio::InterfaceAudio;
  json named = json::array();
  for (const char* name :
       {InterfaceAudio::kClick, InterfaceAudio::kWindowOpen, InterfaceAudio::kWindowClose,
        InterfaceAudio::kCoins, InterfaceAudio::kNoLives, InterfaceAudio::kAdReward,
        InterfaceAudio::kLootPotion, InterfaceAudio::kLootSpell}) {
    // These constants serve as entry name and clip name at once, unlike the loot qualities below,
    // where LootOf gives the name and LootSound the clip.
    named.push_back(Entry(name, name));
  }
  for (const char* quality : {"Poor", "Common", "Uncommon", "Rare", "Epic", "Legendary"}) {
    named.push_back(Entry(InterfaceAudio::LootOf(quality), LootSound(quality)));
  }
  return {{"sounds", std::move(named)}};
}

json CharacterSoundFields(const std::string& tag, const json& look,
                          const std::vector<json>& extraComponents) {
  const std::string kind = WeaponKind(look);
  json named = json::array({Entry("Hit", HitSound(kind)), Entry("Crit", "Crit"),
                            Entry("Blocked", "Blocked"), Entry("Immune", "Immune")});
  json fields = {{"attack", SwingSound(kind)}, {"death", DeathSound(DeathKind(tag, look))}};
  if (tag == "Player") {
    fields["levelUp"] = "Level up";
    // Covers the nine listed shapes, two entries each, whatever the look holds: "Swing mace" gets
    // the blunt swing although the hero is drawn with a sword.
    for (const auto& [shape, shapeKind] : kShapeKinds) {
      named.push_back(Entry(std::string("Swing ") + shape, SwingSound(shapeKind)));
      named.push_back(Entry(std::string("Hit ") + shape, HitSound(shapeKind)));
    }
    for (const std::string& spell : spells::CustomInvoker::possibleSpells) {
      named.push_back(Entry(spell, spell));
    }
  }
  // A boss sounds its mechanics by their component names.
  for (const json& component : extraComponents) {
    const std::string type = Text(component, "type");
    // Component types without a recipe of the same name are skipped, so no entry points to a clip
    // that has none. Two components of one type would add the entry twice.
    if (HasEffect(type)) named.push_back(Entry(type, type));
  }
  // The key says "spells", but the list under it holds all the named sounds, "Hit" and "Crit"
  // included.
  fields["spells"] = std::move(named);
  return fields;
}

}  // namespace content

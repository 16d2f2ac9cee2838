/*
 * Works out which sprite layers a humanoid wears and turns the weapon in its hand into a built-in
 * shape and palette colours. WornBy produces the layers, while WithWornWeapon and WithWornTrail
 * read them from `look.worn`, which has to be filled first: without it they return the look
 * unchanged.
 */
#include "frontend/worn_look.h"

#include "items/equipment_util.h"
#include "platform/sprites/sprite_library.h"

namespace frontend {
namespace {

using platform::SpriteLibrary;

// Null when the slot is absent or its name is empty, and otherwise whatever the library finds, so
// callers test the result.
const platform::SpriteEntry* Named(const CharacterLook& look, const char* slot, const char* group) {
  auto it = look.equipment.find(slot);
  if (it == look.equipment.end() || it->second.empty()) return nullptr;
  return SpriteLibrary::Shared().Find(group, it->second);
}

platform::RigLayers FromNames(const CharacterLook& look) {
  using items::EquipmentUtil;
  platform::RigLayers worn;
  if (const auto* weapon = Named(look, "weapon", SpriteLibrary::kMeleeWeapon1H)) {
    worn.meleeWeapon = weapon->picture;
    // The trail goes by the weapon's own name in another group, and is looked up only once the
    // weapon itself is found.
    if (const auto* trail = Named(look, "weapon", SpriteLibrary::kMeleeWeaponTrail1H)) {
      worn.meleeWeaponTrail = trail->picture;
    }
  }
  if (const auto* shield = Named(look, "shield", SpriteLibrary::kShield)) {
    worn.shield = shield->picture;
  }
  if (const auto* helmet = Named(look, "helmet", SpriteLibrary::kHelmet)) {
    worn.helmet = helmet->picture;
  }
  if (const auto* cape = Named(look, "cape", SpriteLibrary::kCape)) worn.cape = cape->picture;
  // Armour, gloves and boots each name an entry of the same group, so a character can mix sets:
  // the body of one entry with the boots of another.
  if (const auto* armour = Named(look, "armour", SpriteLibrary::kArmor)) {
    worn.upperArmour = armour->parts;
  }
  if (const auto* gloves = Named(look, "gloves", SpriteLibrary::kArmor)) {
    worn.gloves = EquipmentUtil::GetGlovesSprites(gloves->parts);
  }
  if (const auto* boots = Named(look, "boots", SpriteLibrary::kArmor)) {
    worn.lowerArmour = EquipmentUtil::GetLowerArmorprites(boots->parts);
  }
  return worn;
}

}  // namespace

// A rig takes precedence over the names even when its layers are bare; the names count only where
// no rig exists.
std::optional<platform::RigLayers> WornBy(const platform::GameObject& object,
                                          const CharacterLook& look) {
  if (look.rig != Rig::kHumanoid) return std::nullopt;
  if (const auto* rig = object.GetComponentInChildren<platform::SpriteRig>()) return rig->Layers();
  if (look.equipment.empty()) return std::nullopt;
  return FromNames(look);
}

// Any shape not listed, an empty one included, falls through to the sword.
Weapon WeaponShapeOf(const platform::SpritePicture& weapon) {
  const std::string& shape = weapon.shape;
  if (shape == "axe") return Weapon::kAxe;
  if (shape == "mace" || shape == "hammer") return Weapon::kClub;
  if (shape == "dagger") return Weapon::kDagger;
  return Weapon::kSword;
}

// No worn layers and an empty hand differ: the first keeps the built-in weapon, the second removes
// it but leaves the palette alone.
CharacterLook WithWornWeapon(CharacterLook look) {
  if (!look.worn) return look;
  const platform::Picture& weapon = look.worn->meleeWeapon;
  look.weapon = weapon != nullptr ? WeaponShapeOf(*weapon) : Weapon::kNone;
  if (weapon != nullptr) {
    look.palette.metal = weapon->main;
    look.palette.accent = weapon->trim;
  }
  return look;
}

// The weapon goes first because it sets shape and accent; the trail then overwrites only the
// metal. Without a trail picture the weapon is dropped, even if one is held.
CharacterLook WithWornTrail(CharacterLook look) {
  if (!look.worn) return look;
  look = WithWornWeapon(std::move(look));
  const platform::Picture& trail = look.worn->meleeWeaponTrail;
  if (trail == nullptr) {
    look.weapon = Weapon::kNone;
  } else {
    look.palette.metal = trail->main;
  }
  return look;
}

}  // namespace frontend

/*
 * Holds equipment in two stages: the Equip methods write straight to layers_, while the public
 * fields reach it only through Initialize, which leaves the melee weapon and armour layers as they
 * were.
 */
#include "platform/sprites/sprite_rig.h"

#include <utility>

namespace platform {

void SpriteRig::EquipMeleeWeapon(Picture weapon, Picture trail, bool twoHanded) {
  layers_.meleeWeapon = std::move(weapon);
  layers_.meleeWeaponTrail = std::move(trail);
  layers_.twoHanded = twoHanded;
}

void SpriteRig::EquipUpperArmour(std::vector<Picture> parts) {
  layers_.upperArmour = std::move(parts);
}

void SpriteRig::EquipGloves(std::vector<Picture> parts) {
  layers_.gloves = std::move(parts);
}

void SpriteRig::EquipLowerArmour(std::vector<Picture> parts) {
  layers_.lowerArmour = std::move(parts);
}

// Clears the fields as well as the layers; otherwise the next Initialize would put the old shield,
// helmet and cape back on.
void SpriteRig::ResetEquipment() {
  shieldPicture = nullptr;
  helmetPicture = nullptr;
  capePicture = nullptr;
  weaponType = RigWeaponType::kMeleeOneHanded;
  layers_ = RigLayers{};
}

void SpriteRig::Initialize() {
  layers_.shield = shieldPicture;
  layers_.helmet = helmetPicture;
  layers_.cape = capePicture;
  layers_.weaponType = weaponType;
}

}  // namespace platform

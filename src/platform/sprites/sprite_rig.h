#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/sprites/sprite_picture.h"

namespace platform {

// How the rig holds its weapon.
enum class RigWeaponType { kMeleeOneHanded, kMeleeTwoHanded };

// What the rig shows now, layer by layer. An empty picture (or list) draws nothing on
// that layer, so the body beneath shows.
struct RigLayers {
  Picture meleeWeapon;
  Picture meleeWeaponTrail;
  bool twoHanded = false;
  RigWeaponType weaponType = RigWeaponType::kMeleeOneHanded;
  Picture shield;
  Picture helmet;
  Picture cape;
  std::vector<Picture> upperArmour;
  std::vector<Picture> gloves;
  std::vector<Picture> lowerArmour;
};

// A layered character sprite: a body dressed in pictures of the sprite library — a
// melee weapon with its trail, a shield, a helmet, upper armour, gloves, lower armour
// and a cape. The frontend draws Layers() over the character's body.
//
// The equip operations change what is shown at once. The shield, helmet and cape
// pictures and the weapon type are fields that the owner sets and then applies with
// Initialize(), as a rig is re-initialised after its renderers change.
class SpriteRig : public Component {
 public:
  Picture shieldPicture;
  Picture helmetPicture;
  Picture capePicture;
  RigWeaponType weaponType = RigWeaponType::kMeleeOneHanded;

  void EquipMeleeWeapon(Picture weapon, Picture trail, bool twoHanded);
  void EquipUpperArmour(std::vector<Picture> parts);
  void EquipGloves(std::vector<Picture> parts);
  void EquipLowerArmour(std::vector<Picture> parts);
  // Takes every piece of equipment off, fields included.
  void ResetEquipment();
  // Shows the shield, helmet and cape pictures and the weapon type as set.
  void Initialize();

  const RigLayers& Layers() const { return layers_; }

 private:
  RigLayers layers_;
};

}  // namespace platform

// The look of a character's worn equipment on its sprite rig.
#include "combat/character_data.h"
#include "items/equipment_util.h"
#include "items/ui_item_info.h"
#include "platform/log.h"
#include "platform/sprites/sprite_library.h"
#include "platform/sprites/sprite_rig.h"

namespace combat {
namespace {

using items::UIEquipmentType;
using platform::SpriteLibrary;

// The set whose legs stay when boots come off, and the bare look.
constexpr const char* kLegsUnderBoots = "PeasantClothing";
// Passed to ArmourParts for both the upper and the lower half, so this one library entry has to
// hold the parts for the whole body.
constexpr const char* kBareLook = "Underpants2";

// Finds by group and name alone, in the one shared library. The result is null when there is no
// such entry, so each caller tests it before reading a picture or parts.
const platform::SpriteEntry* Entry(const char* group, const std::string& name) {
  return SpriteLibrary::Shared().Find(group, name);
}

// The parts come back as a copy, and a missing entry gives an empty list without a log line.
// Undress and ResetEquipment pass the result straight on, so a library without the set leaves them
// with no parts rather than a null pointer.
std::vector<platform::Picture> ArmourParts(const char* name) {
  const platform::SpriteEntry* entry = Entry(SpriteLibrary::kArmor, name);
  return entry != nullptr ? entry->parts : std::vector<platform::Picture>{};
}

// Works in two passes over the type: the first picks the library group, the second puts the found
// entry on the rig. The lookup sits between them, before anything on the rig is touched, which is
// how an unknown name leaves the old look whole.
void Dress(CharacterData& character, platform::SpriteRig& rig, const std::string& name,
           UIEquipmentType type) {
  const char* group = nullptr;
  switch (type) {
    case UIEquipmentType::Weapon_MainHand:
      group = SpriteLibrary::kMeleeWeapon1H;
      break;
    case UIEquipmentType::Weapon_OffHand:
      group = SpriteLibrary::kShield;
      break;
    case UIEquipmentType::Head:
      group = SpriteLibrary::kHelmet;
      break;
    case UIEquipmentType::Back:
      group = SpriteLibrary::kCape;
      break;
    // Chest, gloves and boots draw on the same armour entries. A set named for the gloves slot is
    // the same entry a chest piece would use, and the second switch decides which of its parts are
    // worn.
    case UIEquipmentType::Chest:
    case UIEquipmentType::Gloves:
    case UIEquipmentType::Boots:
      group = SpriteLibrary::kArmor;
      break;
    // Leaving here keeps the group from being null for these two types, which matters because the
    // lookup and the log text below both use it.
    case UIEquipmentType::None:
    case UIEquipmentType::Finger:
      return;
  }
  const platform::SpriteEntry* entry = Entry(group, name);
  if (entry == nullptr) {
    platform::Log::Write("The sprite library has no " + std::string(group) + " entry " + name +
                         ", so the look is left as it is.");
    return;
  }
  switch (type) {
    case UIEquipmentType::Weapon_MainHand: {
      // The trail entry is looked up under the weapon's own name and is optional: without one the
      // weapon is still equipped, with a null trail picture.
      const platform::SpriteEntry* trail = Entry(SpriteLibrary::kMeleeWeaponTrail1H, name);
      rig.EquipMeleeWeapon(entry->picture, trail != nullptr ? trail->picture : nullptr, false);
      break;
    }
    // Here and in the helmet and cape cases the picture is assigned first and Initialize called
    // after it. The shield also sets the one-handed weapon type, just as Undress does when the
    // shield comes off.
    case UIEquipmentType::Weapon_OffHand:
      rig.shieldPicture = entry->picture;
      rig.weaponType = platform::RigWeaponType::kMeleeOneHanded;
      rig.Initialize();
      break;
    case UIEquipmentType::Head:
      rig.helmetPicture = entry->picture;
      rig.Initialize();
      break;
    case UIEquipmentType::Chest:
      rig.EquipUpperArmour(entry->parts);
      break;
    case UIEquipmentType::Back:
      rig.capePicture = entry->picture;
      rig.Initialize();
      break;
    // An armour entry holds parts for more than the hands, so the list is filtered before it
    // reaches the rig; boots are filtered likewise, while the chest case hands over the full list.
    case UIEquipmentType::Gloves:
      rig.EquipGloves(character.GetGlovesSprites(entry->parts));
      break;
    case UIEquipmentType::Boots:
      rig.EquipLowerArmour(character.GetLowerArmorprites(entry->parts));
      break;
    // Not reached, since the first switch has already returned for both types.
    case UIEquipmentType::None:
    case UIEquipmentType::Finger:
      break;
  }
}

// Mirrors the second switch of Dress with null pictures and empty part lists. Boots are the one
// case that reads the library.
void Undress(CharacterData& character, platform::SpriteRig& rig, UIEquipmentType type) {
  switch (type) {
    case UIEquipmentType::Weapon_MainHand:
      rig.EquipMeleeWeapon(nullptr, nullptr, false);
      break;
    case UIEquipmentType::Weapon_OffHand:
      rig.shieldPicture = nullptr;
      rig.weaponType = platform::RigWeaponType::kMeleeOneHanded;
      rig.Initialize();
      break;
    case UIEquipmentType::Head:
      rig.helmetPicture = nullptr;
      rig.Initialize();
      break;
    case UIEquipmentType::Chest:
      rig.EquipUpperArmour({});
      break;
    case UIEquipmentType::Back:
      rig.capePicture = nullptr;
      rig.Initialize();
      break;
    case UIEquipmentType::Gloves:
      rig.EquipGloves({});
      break;
    case UIEquipmentType::Boots:
      // Boots come off in two calls: an empty list first, then the lower parts of the clothing
      // set, chosen by the same filter Dress uses for boots. In the other order the empty list
      // would come last and the legs would not stay.
      rig.EquipLowerArmour({});
      rig.EquipLowerArmour(character.GetLowerArmorprites(ArmourParts(kLegsUnderBoots)));
      break;
    case UIEquipmentType::None:
    case UIEquipmentType::Finger:
      break;
  }
}

}  // namespace

// The rig is searched for on every call and not kept, so a rig replaced between calls is picked
// up. An empty name is a request to undress, so a caller with a missing sprite name takes the
// piece off instead of getting a log line.
void CharacterData::Equip(const std::string& equipSprite, UIEquipmentType equipType) {
  platform::SpriteRig* rig = gameObject().GetComponentInChildren<platform::SpriteRig>();
  if (rig == nullptr) {
    platform::Log::Write(gameObject().name() + " has no sprite rig to show its equipment on.");
    return;
  }
  if (equipSprite.empty()) {
    Undress(*this, *rig, equipType);
  } else {
    Dress(*this, *rig, equipSprite, equipType);
  }
}

void CharacterData::ResetEquipment() {
  platform::SpriteRig* rig = gameObject().GetComponentInChildren<platform::SpriteRig>();
  if (rig == nullptr) {
    platform::Log::Write(gameObject().name() + " has no sprite rig to reset.");
    return;
  }
  // The reset goes first because the bare look is put on over its result. Both armour calls get
  // the complete, unfiltered part list of the set, unlike the boots path.
  rig->ResetEquipment();
  rig->EquipUpperArmour(ArmourParts(kBareLook));
  rig->EquipLowerArmour(ArmourParts(kBareLook));
}

std::vector<platform::Picture> CharacterData::GetGlovesSprites(
    const std::vector<platform::Picture>& sprites) const {
  return items::EquipmentUtil::GetGlovesSprites(sprites);
}

std::vector<platform::Picture> CharacterData::GetLowerArmorprites(
    const std::vector<platform::Picture>& sprites) const {
  return items::EquipmentUtil::GetLowerArmorprites(sprites);
}

// The two overloads that take a name end here once they have found a picture, so the rig lookup
// and its log line live in one place.
void CharacterData::Equip(const platform::Picture& item, int) {
  platform::SpriteRig* rig = gameObject().GetComponentInChildren<platform::SpriteRig>();
  if (rig == nullptr) {
    platform::Log::Write(gameObject().name() + " has no sprite rig to put a helmet on.");
    return;
  }
  rig->helmetPicture = item;
  rig->Initialize();
}

// Narrows the search to one collection, for names that occur in several. An unknown helmet is
// ignored without a log line, unlike in Dress.
void CharacterData::Equip(const std::string& itemName, const std::string& collection,
                          int position) {
  const platform::SpriteEntry* entry =
      SpriteLibrary::Shared().Find(SpriteLibrary::kHelmet, itemName, collection);
  if (entry != nullptr) Equip(entry->picture, position);
}

// An int as second argument selects this overload. The one that undresses on an empty name takes a
// scoped enum, to which an int does not convert, so here an empty name is just looked up like any
// other.
void CharacterData::Equip(const std::string& itemName, int position) {
  const platform::SpriteEntry* entry = Entry(SpriteLibrary::kHelmet, itemName);
  if (entry != nullptr) Equip(entry->picture, position);
}

}  // namespace combat

/*
 * Turns constant tables of looks into JSON, loads it into the shared SpriteLibrary and derives the
 * inventory icons from the result. Each table becomes one library group, and the weapon table is
 * used twice, the second time for trails. The icons are read back from the library and not from
 * the tables, so loading has to come first. UseItemLibrary is the way in and does the work only
 * while the library is empty.
 */
#include "content/item_library.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "items/equipment_util.h"
#include "items/ui_item_database.h"
#include "platform/resources.h"
#include "platform/sprites/icon_collection.h"
#include "platform/sprites/sprite_library.h"

namespace content {
namespace {

using nlohmann::json;
using platform::SpriteLibrary;

// One picture entry: its name, the recipe, three colours (RRGGBB) and a size.
struct Look {
  // Names the library entry. A single picture carries the same name, while the pictures of an
  // armour set are named after their body parts.
  const char* name;
  // Selects the recipe by text, and many rows share one. For armour, "underpants" also decides
  // which parts are made.
  const char* shape;
  const char* main;
  const char* second;
  const char* trim;
  // Relative to 1.0; the tables run from 0.6 for the Dagger to 1.25 for the BastionShield.
  float size;
};

// The body parts an armour set dresses; "Underpants" sets cover the hips and thighs only.
constexpr const char* kParts[] = {"Torso",  "ArmL",     "ArmR",     "HandL", "HandR",  "SleeveR",
                                  "Finger", "ForearmL", "ForearmR", "Leg",   "Pelvis", "Shin"};
// These names also occur in kParts, so such a set dresses a subset of the same body parts.
constexpr const char* kUnderpantsParts[] = {"Pelvis", "Leg"};

// Blades: main is the metal, second the grip, trim the guard.
constexpr Look kWeapons[] = {
    {"FamilySword", "sword", "c9ced6", "6b4a2a", "b08d3c", 1.0f},
    {"IronSword", "sword", "a9b0ba", "3d2b1c", "6f747c", 1.0f},
    {"Broadsword", "sword", "d8dde5", "5a3a22", "c9a23a", 1.15f},
    {"KnightBlade", "sword", "eef2f8", "2a3550", "d4b04a", 1.2f},
    {"Scimitar", "scimitar", "d6d9de", "7a2a1a", "d1a640", 1.05f},
    {"Cutlass", "scimitar", "b8bec6", "3a2416", "8a8f96", 0.95f},
    {"Rapier", "rapier", "e3e7ee", "2c2c34", "d9b54c", 1.2f},
    {"Gladius", "sword", "c2a878", "4a2e1a", "a0662c", 0.85f},
    {"Dagger", "dagger", "cfd4dc", "3b2a20", "7e848c", 0.6f},
    {"HandAxe", "axe", "9aa1ab", "6a4a2c", "5a4030", 0.9f},
    {"WarAxe", "axe", "c3c8cf", "3e2a1c", "a03228", 1.1f},
    {"Mace", "mace", "8c9199", "4a3424", "6a6e74", 0.9f},
    {"MorningStar", "mace", "a6abb2", "2e2218", "c0c4ca", 1.0f},
    {"Warhammer", "hammer", "7d838c", "5b3d26", "b08d3c", 1.0f},
    {"EmberBlade", "sword", "ff7a2a", "3a1a12", "ffd24a", 1.1f},
    {"FrostFang", "scimitar", "9fe3ff", "20324a", "e8f8ff", 1.05f},
};

// A shield: main the face, second the rim, trim the boss or emblem.
constexpr Look kShields[] = {
    {"WoodenBuckler", "buckler", "8a5a32", "5a3a20", "9aa1ab", 0.8f},
    {"IronBuckler", "buckler", "9aa1ab", "5e646c", "d0d4da", 0.8f},
    {"RoundShield", "round", "9c6a3a", "6f747c", "c9ced6", 1.0f},
    {"VikingShield", "round", "b33a2a", "5a3a20", "e6e0c8", 1.0f},
    {"KiteShield", "kite", "2f5fb3", "c9ced6", "d4a437", 1.0f},
    {"CrusaderShield", "kite", "eeeeee", "b08d3c", "c0262a", 1.05f},
    {"HeaterShield", "heater", "2e7a3a", "a9b0ba", "f0d060", 1.0f},
    {"LionShield", "heater", "b8862a", "6a4a1a", "8a1e1e", 1.0f},
    {"TowerShield", "tower", "6f747c", "3d4248", "c9ced6", 1.2f},
    {"BastionShield", "tower", "4a3a6a", "a9b0ba", "d0c060", 1.25f},
    {"BoneShield", "round", "e6e0c8", "8e8a80", "5b4c46", 0.95f},
    {"DragonShield", "kite", "8a1e1e", "2a2a2a", "ffb02e", 1.1f},
};

// A helmet: main the shell, second the lining or band, trim a crest or gem.
constexpr Look kHelmets[] = {
    {"LeatherCap", "cap", "7a5230", "5a3a20", "b08d3c", 1.0f},
    {"WoolHat", "cap", "5a6e3a", "3e4a28", "d4a437", 1.0f},
    {"IronHelm", "helm", "9aa1ab", "5e646c", "c9ced6", 1.0f},
    {"Bascinet", "helm", "c3c8cf", "6f747c", "8a1e1e", 1.05f},
    {"GreatHelm", "greathelm", "a9b0ba", "3d4248", "d4a437", 1.1f},
    {"KnightHelm", "greathelm", "dfe6ee", "2a3550", "c0262a", 1.1f},
    {"HornedHelm", "horned", "8c9199", "5a4030", "e6e0c8", 1.05f},
    {"SkullHelm", "horned", "e6e0c8", "8e8a80", "5b4c46", 1.0f},
    {"WizardHat", "hat", "3a2a7a", "24184e", "f0d060", 1.15f},
    {"RangerHood", "hood", "3e5a2e", "2a3e1e", "8a6a3a", 1.0f},
    {"GoldCrown", "crown", "e0b43a", "a07a1a", "c0262a", 1.0f},
    {"SilverCirclet", "circlet", "d8dde5", "9aa1ab", "5fb3ff", 1.0f},
};

// An armour set: the style of all its parts; main the cloth or plate, second the
// under-layer, trim belts and edges.
constexpr Look kArmour[] = {
    // The hero starts in the blue of its own palette, so it stays easy to tell apart.
    {"PeasantClothing", "cloth", "2f5fb3", "8a96a8", "d4a437", 1.0f},
    {"Underpants2", "underpants", "e8e0d0", "c8bca4", "9a8a70", 1.0f},
    {"Underpants1", "underpants", "b0c4d8", "8aa0b8", "6a7a8a", 1.0f},
    {"LinenTunic", "cloth", "d8ccb0", "8a7a5a", "6a4a2a", 1.0f},
    {"LeatherArmor", "leather", "7a5230", "4e3420", "b08d3c", 1.0f},
    {"BanditLeathers", "leather", "3e3a36", "5a3d2b", "8b1e1e", 1.0f},
    {"ChainMail", "mail", "9aa1ab", "5a6a7a", "6a4a2a", 1.0f},
    {"ScaleMail", "scale", "7a8a5a", "4a5a3a", "c9a23a", 1.0f},
    {"PlateArmor", "plate", "c3c8cf", "6f747c", "d4a437", 1.0f},
    {"KnightArmor", "plate", "dfe6ee", "2a3550", "c0262a", 1.0f},
    {"MageRobe", "robe", "3a2a7a", "24184e", "f0d060", 1.0f},
    {"RangerGarb", "leather", "3e5a2e", "5a4030", "a0662c", 1.0f},
    {"BoneArmor", "bone", "e6e0c8", "5b4c46", "8e8a80", 1.0f},
    {"DragonScale", "scale", "8a1e1e", "3a1a12", "ffb02e", 1.0f},
};

// A cape: main the outside, second the lining, trim the clasp.
constexpr Look kCapes[] = {
    {"TravelerCape", "cape", "6a5232", "4a3422", "b08d3c", 1.0f},
    {"RedCape", "cape", "b3262a", "6a1416", "d4a437", 1.0f},
    {"BlueCape", "cape", "2f5fb3", "1a3470", "dfe6ee", 1.0f},
    {"GreenCloak", "cloak", "3e6a2e", "2a4a1e", "8a6a3a", 1.05f},
    {"ShadowCloak", "cloak", "2a2a34", "14141a", "8a5ad6", 1.1f},
    {"RoyalMantle", "mantle", "6a1a7a", "e8e0d0", "e0b43a", 1.1f},
    {"WinterMantle", "mantle", "dfe6ee", "9aa1ab", "5fb3ff", 1.05f},
    {"TatteredCape", "cape", "5a5a4a", "3a3a2e", "6a6a5a", 0.95f},
    {"EmberCape", "cape", "c1311d", "3a1a12", "ffcf3f", 1.0f},
    {"FrostCloak", "cloak", "9fd0ff", "4a7aa8", "e8f8ff", 1.0f},
    {"NobleCape", "cape", "1e5a4a", "c9a23a", "e0b43a", 1.0f},
    {"BatWingCloak", "cloak", "3a1a2a", "1a0a14", "c0262a", 1.1f},
};

// Name and shape are passed apart from the look because callers replace one of them: Trails keeps
// the name and changes the shape, ArmourSets does the reverse. The IronSword's trail is named
// "IronSword" with shape "trail" and main "a9b0ba". A braced list of pairs that start with a
// string becomes a JSON object.
json Picture(const Look& look, const char* name, const char* shape) {
  return {{"name", name},          {"shape", shape},    {"main", look.main},
          {"second", look.second}, {"trim", look.trim}, {"size", look.size}};
}

// N is deduced from the table, so rows can be added without keeping a count anywhere.
template <std::size_t N>
json Singles(const Look (&looks)[N]) {
  // Starts as an explicit array, since a default json value is null and would stay null if nothing
  // were added.
  json entries = json::array();
  for (const Look& look : looks) {
    entries.push_back({{"name", look.name},
                       {"collection", "Basic"},
                       {"picture", Picture(look, look.name, look.shape)}});
  }
  return entries;
}

// A weapon's trail: the streak of its stroke, in a light version of its metal.
json Trails() {
  json entries = json::array();
  for (const Look& look : kWeapons) {
    // The entry has the same name as its weapon, so one name finds both the blade and its trail in
    // their two groups. Only the shape differs, and the colours are passed on unchanged.
    entries.push_back({{"name", look.name},
                       {"collection", "Basic"},
                       {"picture", Picture(look, look.name, "trail")}});
  }
  return entries;
}

// Entries here hold a "parts" array where the other groups hold one "picture". PlateArmor gets
// twelve pictures, Underpants2 gets two, and all pictures of a set share its shape, colours and
// size.
json ArmourSets() {
  json entries = json::array();
  for (const Look& look : kArmour) {
    json parts = json::array();
    // Compared as std::string because == on two char pointers would compare addresses, not text.
    // The test is on the shape, so a new set needs only that shape to be limited to hips and
    // thighs.
    const bool underpants = std::string(look.shape) == "underpants";
    if (underpants) {
      for (const char* part : kUnderpantsParts) parts.push_back(Picture(look, part, look.shape));
    } else {
      for (const char* part : kParts) parts.push_back(Picture(look, part, look.shape));
    }
    entries.push_back({{"name", look.name}, {"collection", "Basic"}, {"parts", parts}});
  }
  return entries;
}

// One object with a key per group. FillIcons asks for groups by the same constants, so a new group
// needs an entry here and, if its items are to have icons, a call there.
json LibraryData() {
  return {{SpriteLibrary::kMeleeWeapon1H, Singles(kWeapons)},
          {SpriteLibrary::kMeleeWeaponTrail1H, Trails()},
          {SpriteLibrary::kShield, Singles(kShields)},
          {SpriteLibrary::kHelmet, Singles(kHelmets)},
          {SpriteLibrary::kArmor, ArmourSets()},
          {SpriteLibrary::kCape, Singles(kCapes)}};
}

void AddSingleIcons(platform::IconCollection& icons, const char* group, const char* type) {
  for (const platform::SpriteEntry& entry : SpriteLibrary::Shared().Group(group)) {
    // An icon is made from a list of pictures, so the single picture is wrapped in one; armour
    // passes its parts as they are.
    icons.Add(entry.name, type, {entry.picture});
  }
}

void FillIcons() {
  using items::EquipmentUtil;
  platform::IconCollection& icons = platform::IconCollection::Shared();
  // Emptied first, so the collection afterwards holds just what the library's current entries
  // give.
  icons.Clear();
  // Weapon trails are left out: they are strokes, not items, and get no icon.
  AddSingleIcons(icons, SpriteLibrary::kMeleeWeapon1H, "Weapon");
  AddSingleIcons(icons, SpriteLibrary::kShield, "Shield");
  AddSingleIcons(icons, SpriteLibrary::kHelmet, "Helmet");
  AddSingleIcons(icons, SpriteLibrary::kCape, "Cape");
  // One armour set yields three icons under the same name, told apart by type: the whole set as
  // "Armor", then the parts that EquipmentUtil selects for "Gloves" and for "Boots". The
  // underpants sets pass through the same loop with their two parts.
  for (const platform::SpriteEntry& entry : SpriteLibrary::Shared().Group(SpriteLibrary::kArmor)) {
    icons.Add(entry.name, "Armor", entry.parts);
    icons.Add(entry.name, "Gloves", EquipmentUtil::GetGlovesSprites(entry.parts));
    icons.Add(entry.name, "Boots", EquipmentUtil::GetBootSprites(entry.parts));
  }
}

}  // namespace

// Can be called for every scene: once the library has entries, it returns at once. Anything else
// that filled the library earlier would therefore also keep the icons and the item resource below
// from being set up.
void UseItemLibrary() {
  SpriteLibrary& library = SpriteLibrary::Shared();
  if (!library.Empty()) return;
  // Must come before FillIcons, which would find no groups to read in an empty library.
  library.Load(LibraryData());
  FillIcons();
  // Registers an object whose "items" is an empty array under the path the item database uses, so
  // that path has a list even though no items are defined here.
  platform::Resources::Register(items::UIItemDatabase::kResourcePath, {{"items", json::array()}});
}

}  // namespace content

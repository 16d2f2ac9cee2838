#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/sprites/sprite_picture.h"

namespace platform {

// A named entry of the sprite library: one picture (a weapon, a shield, a helmet, a
// cape) or, for an armour set, a list of part pictures named after the body parts.
struct SpriteEntry {
  std::string name;
  std::string collection;
  Picture picture;
  std::vector<Picture> parts;
};

// The character rig's sprite library: groups of named entries. The content fills the
// process-wide library once; equipment code looks entries up by group and name.
class SpriteLibrary {
 public:
  static constexpr const char* kMeleeWeapon1H = "MeleeWeapon1H";
  static constexpr const char* kMeleeWeaponTrail1H = "MeleeWeaponTrail1H";
  static constexpr const char* kShield = "Shield";
  static constexpr const char* kHelmet = "Helmet";
  static constexpr const char* kArmor = "Armor";
  static constexpr const char* kCape = "Cape";

  static SpriteLibrary& Shared();

  // Reads {"<group>": [{"name", "collection", "picture": {…} | "parts": [{…}, …]}, …]}
  // into the library, replacing what it held. An entry that does not read is logged and
  // left out; the others are kept.
  void Load(const nlohmann::json& groups);
  void Add(const std::string& group, SpriteEntry entry);
  void Clear() { groups_.clear(); }
  bool Empty() const { return groups_.empty(); }

  // The entries of a group in the order they were added; empty for an unknown group.
  const std::vector<SpriteEntry>& Group(std::string_view group) const;
  // The first entry of the group with that name (and collection), or null.
  const SpriteEntry* Find(std::string_view group, std::string_view name) const;
  const SpriteEntry* Find(std::string_view group, std::string_view name,
                          std::string_view collection) const;

 private:
  std::map<std::string, std::vector<SpriteEntry>, std::less<>> groups_;
};

}  // namespace platform

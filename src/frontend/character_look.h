#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/color.h"
#include "platform/sprites/sprite_rig.h"

namespace frontend {

// A scene object drawn as a posed character: a rig of polygon parts in the look's
// palette, posed from the object's Animator. The look is JSON on GameObject::look:
//
//   {"shape": "character",
//    "rig": "humanoid" | "quadruped" | "slime",
//    "height": 2.0,      world units from the feet to the top of the head (or the ears)
//    "head": 0.26,       head height as a fraction of "height" (slime: eye size)
//    "limb": 0.09,       limb thickness as a fraction of "height"
//    "bulk": 1.0,        body width factor: 0.7 is thin, 1.9 a hulk
//    "palette": {"skin": "#f1c27d", "hair": ..., "primary": ..., "secondary": ...,
//                "accent": ..., "eyes": ..., "metal": ..., "glow": ...},
//    "facing": 1,        1 faces right (+x), -1 faces left
//    "weapon": "sword" | "axe" | "club" | "dagger" | "staff" | "none",
//    "features": ["ears", "bald", "hood", "skull", "ribs", "rocky", "flames"],
//    "aura": 0.0,        0 … 1: strength of a glow in the "glow" colour around the body
//    "equipment": {"weapon": "", "shield": "", "helmet": "", "armour": "", "gloves": "",
//                  "boots": "", "cape": ""},
//    "layer": 0}
//
// Every key but "shape" is optional and has the default shown. The object's position is
// the centre of the character: the feet stand at position.y - height / 2 and the top of
// the head is at position.y + height / 2; x is the middle of the body.
//
// Palette, humanoid: skin (face, hands), hair, primary (tunic, sleeves), secondary
// (trousers, hood), accent (belt, trim, cross-guard), eyes, metal (weapon), glow (cast
// glow, aura). Quadruped: primary (body), secondary (belly, snout), hair (back, ears,
// tail tip), accent (nose, claws). Slime: primary (body), secondary (inner shade),
// accent (shine). Colours are "#RRGGBB" (or "#RRGGBBAA").
//
// Features: "ears" pointed ears, "bald" no hair, "hood" a hood over the hair with a scarf in the
// accent colour, "skull" a skull face without hair, "ribs" a rib cage on the torso, "rocky" a body
// of stone blocks with glowing cracks, "flames" hair of fire.
//
// Equipment slots name entries of the sprite library: "weapon" (a one-handed weapon, with
// its trail), "shield", "helmet", "cape", and armour sets for "armour" (torso and arms),
// "gloves" and "boots" (hips, legs and boots). A humanoid that wears anything — these
// names, or the layers of a sprite rig on its object, which come first — is drawn bare
// in its skin with the pictures over it, holding the worn weapon instead of "weapon".
enum class Rig { kHumanoid, kQuadruped, kSlime };
enum class Weapon { kNone, kSword, kAxe, kClub, kDagger, kStaff };

struct CharacterPalette {
  platform::Color skin{0.95f, 0.76f, 0.49f};
  platform::Color hair{0.42f, 0.27f, 0.14f};
  platform::Color primary{0.5f, 0.5f, 0.5f};
  platform::Color secondary{0.35f, 0.35f, 0.35f};
  platform::Color accent{0.8f, 0.65f, 0.2f};
  platform::Color eyes{0.1f, 0.1f, 0.1f};
  platform::Color metal{0.85f, 0.88f, 0.92f};
  platform::Color glow{1.0f, 0.9f, 0.5f};
};

struct CharacterLook {
  Rig rig = Rig::kHumanoid;
  float height = 2.0f;
  float head = 0.26f;
  float limb = 0.09f;
  float bulk = 1.0f;
  CharacterPalette palette;
  int facing = 1;
  Weapon weapon = Weapon::kNone;
  std::set<std::string> features;
  float aura = 0;
  std::map<std::string, std::string> equipment;
  int layer = 0;
  // What the character wears when drawn (see above); none draws the palette's clothes.
  std::optional<platform::RigLayers> worn;

  bool Has(const std::string& feature) const { return features.contains(feature); }
};

// Whether the look asks for a character ("shape": "character").
bool IsCharacterLook(const nlohmann::json& look);

// The character of a look, or null with `problem` set to a sentence saying what is wrong.
std::optional<CharacterLook> ReadCharacterLook(const nlohmann::json& look, std::string& problem);

}  // namespace frontend

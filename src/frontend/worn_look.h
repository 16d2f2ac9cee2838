#pragma once

#include <optional>

#include "frontend/character_look.h"
#include "platform/game_object.h"
#include "platform/sprites/sprite_rig.h"

namespace frontend {

// What a character wears: the layers of the sprite rig on its object or below it;
// without a rig, the sprite-library entries its look's "equipment" names, dressed the
// way the game dresses equipment; none when it has neither.
std::optional<platform::RigLayers> WornBy(const platform::GameObject& object,
                                          const CharacterLook& look);

// The built-in weapon whose shape draws a weapon picture's recipe: "sword", "scimitar"
// and "rapier" as a sword, "axe", "mace" and "hammer" as a club, "dagger".
Weapon WeaponShapeOf(const platform::SpritePicture& weapon);

// The look with its worn weapon in place of the built-in one — its shape, and its
// colours as the palette's metal (blade) and accent (guard) — or with no weapon when
// nothing is worn in the hand. The trail takes the colour of the trail picture.
CharacterLook WithWornWeapon(CharacterLook look);
CharacterLook WithWornTrail(CharacterLook look);

}  // namespace frontend

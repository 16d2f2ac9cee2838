#pragma once

#include "frontend/character_look.h"
#include "frontend/character_painter.h"
#include "frontend/character_skeleton.h"
#include "platform/sprites/sprite_picture.h"
#include "platform/sprites/sprite_rig.h"

namespace frontend {

// The near side of the body faces the viewer; the far side is behind the torso. Part
// pictures ending in "L" dress the near side, those ending in "R" the far side.
enum class BodySide { kNear, kFar };

// The pictures of the sprite rig drawn over a humanoid's body segments, each right
// after the segment it dresses, in the picture's colours and in the style its recipe
// names: "cloth", "leather", "mail", "scale", "plate", "robe", "bone", "underpants".
// None draws anything for a look without worn layers.
void DressUpperArm(const CharacterPainter& painter, const CharacterLook& look,
                   const PlacedLimb& arm, BodySide side, float shade);
void DressForearm(const CharacterPainter& painter, const CharacterLook& look, const PlacedLimb& arm,
                  float handRadius, BodySide side, float shade);
void DressLeg(const CharacterPainter& painter, const CharacterLook& look, const PlacedLimb& leg,
              float shade);
void DressTorso(const CharacterPainter& painter, const CharacterLook& look, const Skeleton& s);
// The helmet over a head of radius `r` centred at `centre`, turned by `angle`.
void DrawHelmet(const CharacterPainter& painter, const platform::SpritePicture& helmet,
                platform::Vec2 centre, float angle, float r);
// The cape hangs from the shoulders behind everything else.
void DrawCape(const CharacterPainter& painter, const CharacterLook& look, const Skeleton& s);
// The shield held in the far hand, facing the viewer.
void DrawShield(const CharacterPainter& painter, const platform::SpritePicture& shield,
                platform::Vec2 hand, float size);

// The pictures for one body part in a list of part pictures, or null.
const platform::SpritePicture* PartNamed(const std::vector<platform::Picture>& parts,
                                         const char* name);

}  // namespace frontend

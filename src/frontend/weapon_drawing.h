#pragma once

#include "frontend/character_look.h"
#include "frontend/character_painter.h"
#include "frontend/character_pose.h"

namespace frontend {

// The built-in weapon in a hand at `hand`, pointing `angle` (from down, character space).
void DrawWeapon(const CharacterPainter& painter, const CharacterLook& look, platform::Vec2 hand,
                float angle);

// The streak a weapon stroke leaves: the weapon's reach over the last moments of the
// stroke, fading behind it. Nothing unless the pose is swinging a weapon.
void DrawWeaponTrail(const CharacterPainter& painter, const CharacterLook& look,
                     const AnimationSnapshot& animation);

}  // namespace frontend

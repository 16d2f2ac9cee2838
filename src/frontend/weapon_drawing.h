#pragma once

#include <optional>

#include "frontend/character_look.h"
#include "frontend/character_painter.h"
#include "frontend/character_pose.h"

namespace frontend {

// The built-in weapon in a hand at `hand`, pointing `angle` (from down, character space).
void DrawWeapon(const CharacterPainter& painter, const CharacterLook& look, platform::Vec2 hand,
                float angle);

// Where a character strikes with its front hand at this moment of its animation, in
// character space (feet at the origin, +x forward): the point of the weapon in the hand,
// or the fist of an unarmed humanoid; none for the other rigs.
std::optional<platform::Vec2> StrikePoint(const CharacterLook& look,
                                          const AnimationSnapshot& animation);

// The streak a weapon stroke leaves: the weapon's reach over the last moments of the
// stroke, fading behind it. Nothing unless the pose is swinging a weapon.
void DrawWeaponTrail(const CharacterPainter& painter, const CharacterLook& look,
                     const AnimationSnapshot& animation);

}  // namespace frontend

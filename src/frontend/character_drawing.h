#pragma once

#include <functional>

#include <SDL2/SDL.h>

#include "frontend/character_look.h"
#include "frontend/character_painter.h"
#include "frontend/character_pose.h"
#include "platform/game_object.h"
#include "platform/vec3.h"

namespace frontend {

// One character in one pose at a placement: the rig drawn back to front, with the trail
// of a weapon stroke over it.
void DrawCharacter(SDL_Renderer* renderer, const CharacterLook& look,
                   const AnimationSnapshot& animation, const CharacterPlacement& placement);

// A scene object whose look is a character: posed from the Animator on it (or on a child:
// the rig may sit on one), wearing what its sprite rig shows (WornBy), its centre at the
// object's position, through `toCanvas` from world to canvas coordinates.
void DrawCharacterObject(SDL_Renderer* renderer, const platform::GameObject& object,
                         CharacterLook look,
                         const std::function<SDL_FPoint(platform::Vec3)>& toCanvas);

}  // namespace frontend

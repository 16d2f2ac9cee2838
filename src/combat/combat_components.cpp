#include "combat/combat_components.h"

#include "combat/auto_attack.h"
#include "combat/character_animation.h"
#include "combat/character_data.h"
#include "combat/character_movement.h"
#include "combat/ground_check.h"
#include "platform/template.h"

namespace combat {

void RegisterCombatComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<CharacterData>("CharacterData");
  ComponentRegistry::Register<AutoAttack>("AutoAttack");
  ComponentRegistry::Register<CharacterMovement>("CharacterMovement");
  ComponentRegistry::Register<GroundCheck>("GroundCheck");
  ComponentRegistry::Register<CharacterAnimation>("CharacterAnimation");
}

}  // namespace combat

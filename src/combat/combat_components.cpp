/*
 * Ties each character component class to the name by which templates ask for it, in one call that
 * fills the platform's component registry.
 */
#include "combat/combat_components.h"

#include "combat/auto_attack.h"
#include "combat/bosses/armor_adder.h"
#include "combat/bosses/armor_changer.h"
#include "combat/bosses/fire_floor.h"
#include "combat/bosses/fire_floor_spawner.h"
#include "combat/bosses/minion_spawner.h"
#include "combat/bosses/shield_effect.h"
#include "combat/character_animation.h"
#include "combat/character_data.h"
#include "combat/character_movement.h"
#include "combat/ground_check.h"
#include "platform/template.h"

namespace combat {

void RegisterCombatComponents() {
  using platform::ComponentRegistry;
  // A template's "type" text has to match one of these strings, as "ArmorAdder" and "FireFloor" do
  // in the boss content. Renaming a class is therefore harmless while its string stays, but
  // changing a string means changing the templates with it.
  ComponentRegistry::Register<CharacterData>("CharacterData");
  ComponentRegistry::Register<AutoAttack>("AutoAttack");
  ComponentRegistry::Register<CharacterMovement>("CharacterMovement");
  ComponentRegistry::Register<GroundCheck>("GroundCheck");
  ComponentRegistry::Register<CharacterAnimation>("CharacterAnimation");
  ComponentRegistry::Register<ArmorAdder>("ArmorAdder");
  ComponentRegistry::Register<ArmorChanger>("ArmorChanger");
  ComponentRegistry::Register<FireFloorSpawner>("FireFloorSpawner");
  ComponentRegistry::Register<FireFloor>("FireFloor");
  ComponentRegistry::Register<MinionSpawner>("MinionSpawner");
  ComponentRegistry::Register<ShieldEffect>("ShieldEffect");
}

}  // namespace combat

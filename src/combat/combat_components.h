#pragma once

namespace combat {

// Registers the character components under their class names, so that enemy, boss and
// minion templates can name them: CharacterData, AutoAttack, CharacterMovement,
// GroundCheck and CharacterAnimation, and the boss mechanics ArmorAdder, ArmorChanger,
// FireFloorSpawner, FireFloor, MinionSpawner and ShieldEffect (see their ReadFields for
// the fields).
void RegisterCombatComponents();

}  // namespace combat

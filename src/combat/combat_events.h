#pragma once

#include <string>

namespace combat {

// What a character reports while it fights, for the components that show or sound it:
// the floating combat text, the health bar, the death pose and sound, the level-up
// message. A component on the character's own object that also derives from
// CombatEvents hears every event of that character, in component order, e.g.
//
//   class HealthBar : public platform::Component, public combat::CombatEvents {
//     void OnDied() override { HideHealthBar(); }
//   };
//
// Events arrive on the main thread from inside the hit or heal that caused them, and a
// listener may be called again from within its own handler when hits nest (thorns).
class CombatEvents {
 public:
  virtual ~CombatEvents() = default;

  // A floating word at the character: "Blocked" or "Immune".
  virtual void OnCombatWord(const std::string& /*word*/) {}
  // A floating amount at the character: damage taken (after resistance and shield, also
  // 0) of damageType (1 true, 2 physical, 4 magic, 8 thorns), or a heal, which arrives
  // as a negative magic amount (-restored, 4, false) so it shows in the heal colour.
  virtual void OnCombatAmount(float /*amount*/, int /*damageType*/, bool /*crit*/) {}
  // The character's hit points reached zero; its death sequence is running.
  virtual void OnDied() {}
  // The hero gained one level (once per level when several come at once).
  virtual void OnLevelUp() {}
};

}  // namespace combat

/*
 * Turns key presses into a cast, a jump or a scene retry, tested in that order, and stops at the
 * first match. Keys come from the KeyBindings on the same object, or from its default table when
 * there is none. The spell logic and the hero's movement are fetched through the locator at the
 * moment of the press.
 */
#include "ui/input_logic.h"

#include <array>

#include "combat/character_movement.h"
#include "game/locator.h"
#include "game/reset_scene_logic.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "spells/spell_logic.h"
#include "ui/key_bindings.h"

namespace ui {
namespace {

using platform::Key;

// The order matters: entry i shares its index with BoundAction i and kDefaults[i].
constexpr std::array<Key, 6> kKeypad{Key::kKeypad1, Key::kKeypad2, Key::kKeypad3,
                                     Key::kKeypad4, Key::kKeypad5, Key::kKeypad6};

}  // namespace

void InputLogic::Update() {
  const platform::Input& input = scene().runtime().input();
  const auto* bindings = gameObject().GetComponent<KeyBindings>();
  // This also covers the frame in which a key was just taken, so a newly bound key does not cast
  // as well.
  if (bindings != nullptr && bindings->HoldsKeyboard()) return;
  for (std::size_t i = 0; i < kKeypad.size(); ++i) {
    const auto action = static_cast<BoundAction>(i);
    const Key bound = bindings != nullptr ? bindings->KeyFor(action) : KeyBindings::kDefaults[i];
    if (!input.GetKeyDown(bound) && !input.GetKeyDown(kKeypad[i])) continue;
    if (spells::SpellLogic* spellLogic = game::Locator::GetSpellLogic()) {
      // Slots count from 1: index 2 is kCast3 and kKeypad3, and casts from slot 3.
      spellLogic->CastSpellOnPosition(static_cast<int>(i) + 1);
    }
    // The press is used up even when there is no spell logic to receive it.
    return;
  }
  const Key jump = bindings != nullptr
                       ? bindings->KeyFor(BoundAction::kJump)
                       : KeyBindings::kDefaults[static_cast<std::size_t>(BoundAction::kJump)];
  if (input.GetKeyDown(jump) || input.GetKeyDown(Key::kUpArrow)) {
    if (combat::CharacterMovement* movement = game::Locator::GetPlayerCharacterMovement()) {
      movement->Jump();
    }
    return;
  }
  // R is left to the action a player put on it.
  if (input.GetKeyUp(Key::kR) && (bindings == nullptr || !bindings->IsBound(Key::kR))) {
    platform::Log::Write("Reset called");
    game::ResetSceneLogic().RetryGame();
  }
}

}  // namespace ui

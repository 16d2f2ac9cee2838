#include "ui/input_logic.h"

#include <array>

#include "game/locator.h"
#include "game/reset_scene_logic.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "spells/spell_logic.h"

namespace ui {
namespace {

using platform::Key;

struct SlotKeys {
  Key mainRow;
  Key keypad;
};

constexpr std::array<SlotKeys, 6> kSlotKeys{{{Key::kAlpha1, Key::kKeypad1},
                                             {Key::kAlpha2, Key::kKeypad2},
                                             {Key::kAlpha3, Key::kKeypad3},
                                             {Key::kAlpha4, Key::kKeypad4},
                                             {Key::kAlpha5, Key::kKeypad5},
                                             {Key::kAlpha6, Key::kKeypad6}}};

}  // namespace

void InputLogic::Update() {
  const platform::Input& input = scene().runtime().input();
  for (std::size_t i = 0; i < kSlotKeys.size(); ++i) {
    if (!input.GetKeyDown(kSlotKeys[i].mainRow) && !input.GetKeyDown(kSlotKeys[i].keypad)) {
      continue;
    }
    if (spells::SpellLogic* spellLogic = game::Locator::GetSpellLogic()) {
      spellLogic->CastSpellOnPosition(static_cast<int>(i) + 1);
    }
    return;
  }
  if (input.GetKeyUp(Key::kR)) {
    platform::Log::Write("Reset called");
    game::ResetSceneLogic().RetryGame();
  }
}

}  // namespace ui

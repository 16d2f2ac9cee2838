/*
 * Sends gamepad presses to one receiver per frame. Update tries them in a fixed order: KeyBindings
 * while it holds the keyboard, the Start button, an open dialog, the window or start menu given by
 * FocusScope, and last the fight. Each stage that applies returns, so a button that moves the ring
 * does not also cast or jump. The ring is a handle kept between frames, and MoveFocus checks it
 * against freshly collected choices before using it.
 */
#include "ui/gamepad_logic.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "combat/character_movement.h"
#include "game/game.h"
#include "game/locator.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/widgets/widget_input.h"
#include "platform/widgets/window.h"
#include "spells/spell_logic.h"
#include "ui/dialog_keys.h"
#include "ui/key_bindings.h"
#include "ui/ui_handler.h"
#include "ui/window_keys.h"

namespace ui {
namespace {

using platform::Key;

// The order is the slot order: index 0 casts from slot 1, index 5 from slot 6.
constexpr std::array<Key, 6> kCastButtons{
    Key::kPadA, Key::kPadB, Key::kPadX, Key::kPadY, Key::kPadLeftShoulder, Key::kPadRightShoulder};

// Walks up the parents starting with the object itself, so the scope counts as below itself.
bool Below(const platform::GameObject& object, const platform::GameObject& scope) {
  for (const platform::GameObject* at = &object; at != nullptr; at = at->parent()) {
    if (at == &scope) return true;
  }
  return false;
}

// The buttons and slots below the scope that a pointer could press now.
std::vector<platform::Widget*> Choices(const platform::Scene& scene,
                                       const platform::GameObject& scope) {
  std::vector<platform::Widget*> choices;
  for (platform::Widget* widget : platform::ShownWidgets(scene)) {
    // Windows are widgets too and are left out, so the ring lands on their contents and not on the
    // window.
    if (!widget->HandlesPointer() || dynamic_cast<platform::Window*>(widget) != nullptr) continue;
    if (Below(widget->gameObject(), scope)) choices.push_back(widget);
  }
  return choices;
}

float CentreX(const platform::Widget& w) {
  return w.rect.x + w.rect.w / 2;
}
float CentreY(const platform::Widget& w) {
  return w.rect.y + w.rect.h / 2;
}

}  // namespace

platform::GameObject* GamepadLogic::FocusScope() const {
  if (const auto* keys = gameObject().GetComponent<WindowKeys>()) {
    // The first visible window in the list wins, so the order of the list decides which one takes
    // the focus. An open window also comes before the start menu.
    for (const WindowKeys::Closable& closable : keys->windows) {
      if (closable.window && closable.window->IsVisible()) return &closable.window->gameObject();
    }
  }
  UIHandler* hud = game::Locator::GetUIHandler();
  if (hud != nullptr && hud->IsStartCanvasShowing()) return &hud->startMenuCanvas->gameObject();
  return nullptr;
}

void GamepadLogic::MoveFocus(platform::GameObject& scope, float dx, float dy) {
  const std::vector<platform::Widget*> choices = Choices(scene(), scope);
  if (choices.empty()) return;
  platform::Widget* from = focused_.Get();
  // A focus left over from another scope, or on a widget no longer shown, is replaced by the first
  // choice; this push enters the scope and its direction is ignored.
  if (from == nullptr || std::find(choices.begin(), choices.end(), from) == choices.end()) {
    focused_ = choices.front();
    return;
  }
  // The nearest choice in the pushed direction, a sideways step counting double.
  platform::Widget* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (platform::Widget* candidate : choices) {
    if (candidate == from) continue;
    // The distance along the push, with y growing downwards. Pushing right from (0, 0), a centre
    // at (100, 0) scores 100 and one at (60, 30) scores 60 + 2 * 30 = 120, so the farther but
    // straight one wins.
    const float ahead =
        (CentreX(*candidate) - CentreX(*from)) * dx + (CentreY(*candidate) - CentreY(*from)) * dy;
    // Drops what lies level with or behind the start. At the edge nothing is left, so the ring
    // stays put instead of wrapping.
    if (ahead <= 0) continue;
    const float aside = std::abs((CentreX(*candidate) - CentreX(*from)) * dy) +
                        std::abs((CentreY(*candidate) - CentreY(*from)) * dx);
    const float score = ahead + 2 * aside;
    if (score < bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  if (best != nullptr) focused_ = best;
}

void GamepadLogic::Update() {
  const platform::Input& input = scene().runtime().input();
  auto* keys = gameObject().GetComponent<WindowKeys>();
  if (const auto* bindings = gameObject().GetComponent<KeyBindings>();
      bindings != nullptr && bindings->HoldsKeyboard()) {
    return;
  }
  // Handled before the dialog stage, so Start reaches Back even while a dialog is shown.
  if (input.GetKeyDown(Key::kPadStart)) {
    if (keys != nullptr) keys->Back();
    return;
  }
  if (auto* dialogs = gameObject().GetComponent<DialogKeys>(); dialogs && dialogs->Dialog()) {
    // A dialog keeps one focus for the keyboard and the gamepad: its own.
    if (input.GetKeyDown(Key::kPadLeft) || input.GetKeyDown(Key::kPadUp)) dialogs->MoveFocus(-1);
    if (input.GetKeyDown(Key::kPadRight) || input.GetKeyDown(Key::kPadDown)) dialogs->MoveFocus(1);
    if (input.GetKeyDown(Key::kPadA)) dialogs->PressFocused();
    if (input.GetKeyDown(Key::kPadB)) dialogs->Cancel();
    return;
  }
  if (platform::GameObject* scope = FocusScope()) {
    struct Step {
      Key key;
      float dx, dy;
    };
    for (const Step& step : {Step{Key::kPadLeft, -1, 0}, Step{Key::kPadRight, 1, 0},
                             Step{Key::kPadUp, 0, -1}, Step{Key::kPadDown, 0, 1}}) {
      if (input.GetKeyDown(step.key)) MoveFocus(*scope, step.dx, step.dy);
    }
    // Read after the moves, so a direction and A in the same frame click the widget just reached.
    platform::Widget* chosen = focused_.Get();
    if (input.GetKeyDown(Key::kPadA)) {
      // The handle can still point into a window that has since closed or been covered, hence the
      // test for being shown and inside the current scope.
      if (chosen != nullptr && chosen->IsShown() && Below(chosen->gameObject(), *scope)) {
        chosen->Click();
      } else {
        MoveFocus(*scope, 0, 0);  // with no choice in the ring, A puts it on the first
      }
    }
    if (input.GetKeyDown(Key::kPadB) && keys != nullptr) keys->Back();
    return;
  }
  // One cast per frame, the lowest slot first: A and B together cast from slot 1. The press is
  // used up even when there is no spell logic, and a jump in the same frame is dropped.
  for (std::size_t i = 0; i < kCastButtons.size(); ++i) {
    if (!input.GetKeyDown(kCastButtons[i])) continue;
    if (spells::SpellLogic* spellLogic = game::Locator::GetSpellLogic()) {
      spellLogic->CastSpellOnPosition(static_cast<int>(i) + 1);
    }
    return;
  }
  // Up can mean a jump here because the dialog and scope stages, where it moves the focus, have
  // already returned.
  if (input.GetKeyDown(Key::kPadRightTrigger) || input.GetKeyDown(Key::kPadUp)) {
    if (combat::CharacterMovement* movement = game::Locator::GetPlayerCharacterMovement()) {
      movement->Jump();
    }
  }
}

}  // namespace ui

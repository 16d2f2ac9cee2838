/*
 * Polls the keyboard and the window focus once a frame and hands a matching press to Back, which
 * tries dialog, windows and game menu in that order and stops at the first that applies.
 */
#include "ui/window_keys.h"

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "ui/dialog_keys.h"
#include "ui/key_bindings.h"

namespace ui {

void WindowKeys::Update() {
  const platform::Input& input = scene().runtime().input();
  // The time scale test keeps a game that is already paused from being sent to the menu.
  if (input.LostFocus() && hud && hud->IsOn() && openMenu && clock().TimeScale() > 0) openMenu();
  const auto* bindings = gameObject().GetComponent<KeyBindings>();
  // This comes after the focus test, which therefore works even while the bindings hold the
  // keyboard.
  if (bindings != nullptr && bindings->HoldsKeyboard()) return;
  const bool menuKey =
      bindings != nullptr && input.GetKeyDown(bindings->KeyFor(BoundAction::kMenu));
  if (input.GetKeyDown(platform::Key::kEscape) || menuKey) Back();
}

bool WindowKeys::Back() {
  // A dialog that must be answered takes the key first, so nothing behind it closes.
  if (auto* dialogs = gameObject().GetComponent<DialogKeys>();
      dialogs != nullptr && dialogs->Dialog()) {
    return dialogs->Cancel();
  }
  for (const Closable& closable : windows) {
    if (closable.window && closable.window->IsVisible()) {
      // A window without a close action still uses up the press.
      if (closable.close) closable.close();
      return true;
    }
  }
  if (!hud || !hud->IsOn() || !openMenu) return false;
  openMenu();
  return true;
}

}  // namespace ui

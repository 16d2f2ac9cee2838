#include "ui/window_keys.h"

#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace ui {

void WindowKeys::Update() {
  if (scene().runtime().input().GetKeyDown(platform::Key::kEscape)) Back();
}

bool WindowKeys::Back() {
  for (const Closable& closable : windows) {
    if (closable.window && closable.window->IsVisible()) {
      if (closable.close) closable.close();
      return true;
    }
  }
  for (const platform::Handle<platform::Window>& window : blocking) {
    if (window && window->IsVisible()) return false;
  }
  if (!hud || !hud->IsOn() || !openMenu) return false;
  openMenu();
  return true;
}

}  // namespace ui

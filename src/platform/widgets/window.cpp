#include "platform/widgets/window.h"

#include "platform/game_object.h"

namespace platform {

void Window::Show() {
  if (IsOpen()) return;
  gameObject().SetActive(true);
  onShow.Raise();
}

void Window::Hide() {
  if (!IsOpen()) return;
  gameObject().SetActive(false);
  onHide.Raise();
}

void Window::Toggle() {
  if (IsOpen()) {
    Hide();
  } else {
    Show();
  }
}

bool Window::IsOpen() const {
  return gameObject().activeSelf();
}

}  // namespace platform

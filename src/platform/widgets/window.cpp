#include "platform/widgets/window.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/text_measure.h"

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

namespace {

// Moves every widget on `object` and below it that starts at or below `from` down by
// `shift`, leaving `except` where it is.
void ShiftBelow(GameObject& object, float from, float shift, const Widget& except) {
  for (const auto& component : object.components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (widget != nullptr && widget != &except && widget->rect.y >= from) widget->rect.y += shift;
  }
  for (GameObject* child : object.children()) ShiftBelow(*child, from, shift, except);
}

}  // namespace

void Window::FitToText(Label& body) {
  // A little room over the measured height: the interface scale draws the text at other
  // sizes, whose line heights round differently.
  constexpr float kScaledTextRoom = 1.08f;
  const float text = TextHeight(body);
  const float needed = text > 0 ? std::ceil(text * kScaledTextRoom) + 2 : 0;
  const float bottom = body.rect.y + body.rect.h;
  const float shift = needed - body.rect.h;
  if (shift == 0) return;
  body.rect.h += shift;
  for (GameObject* child : gameObject().children()) ShiftBelow(*child, bottom, shift, body);
  rect.h += shift;
}

bool Window::IsOpen() const {
  return gameObject().activeSelf();
}

}  // namespace platform

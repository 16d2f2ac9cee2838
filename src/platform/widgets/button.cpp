#include "platform/widgets/button.h"

namespace platform {

bool Button::Press() {
  if (!interactable || !IsShown()) return false;
  onClick.Raise();
  return true;
}

}  // namespace platform

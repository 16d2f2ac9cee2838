/*
 * Asks CanPress() before raising onClick, so Click() passes the same check.
 */
#include "platform/widgets/button.h"

namespace platform {

bool Button::Press() {
  if (!CanPress()) return false;
  onClick.Raise();
  return true;
}

}  // namespace platform

#pragma once

#include <string>

#include "platform/widgets/widget.h"
#include "platform/widgets/widget_event.h"

namespace platform {

// A push button with a caption. A press runs onClick only while the button is
// interactable and shown (see Widget::IsShown); a greyed-out or hidden button ignores it.
class Button : public Widget {
 public:
  std::string caption;
  bool interactable = true;
  WidgetEvent onClick{"button click"};

  // Returns whether the press was taken (and onClick raised).
  bool Press();
  // Whether a press would be taken now.
  bool CanPress() const { return interactable && IsShown(); }

  bool HandlesPointer() const override { return interactable; }
  void Click() override { Press(); }
};

}  // namespace platform

#pragma once

#include "platform/component.h"

namespace platform {

// A group of widgets switched on and off as a whole, such as the HUD or the start menu:
// the widgets on its object and below it are shown only while it is on. Its name is its
// object's name. Unlike a window, a layer that is off leaves its objects active, so the
// components below it keep running; only showing and pointer input stop.
class UILayer : public Component {
 public:
  void SetOn(bool on) { on_ = on; }
  bool IsOn() const { return on_; }

 private:
  bool on_ = true;
};

}  // namespace platform

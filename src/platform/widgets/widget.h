#pragma once

#include "platform/component.h"

namespace platform {

// A rectangle on the 1280 × 720 reference canvas, in pixels from the top-left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// Base of the retained widget model. Widgets are components on scene objects, so they
// share activation (an inactive object hides its widgets), handles and lookups with
// the rest of the scene. The frontend draws them in creation order and feeds them
// pointer events; tests drive them directly.
class Widget : public Component {
 public:
  Rect rect;
  // Drawing order among widgets: higher is drawn later (on top).
  int layer = 0;
};

}  // namespace platform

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

// A rectangle of the given size beside `anchor`: to its right, or to its left when the
// canvas has no room there, top-aligned with it, and kept on the canvas.
Rect PlaceBeside(const Rect& anchor, float width, float height, float gap);

// Base of the retained widget model. Widgets are components on scene objects, so they
// share activation (an inactive object hides its widgets), handles and lookups with
// the rest of the scene. The frontend draws the shown widgets by layer, then in
// creation order (ShownWidgets in widget_input.h) and feeds them pointer events through
// WidgetInput; tests drive them directly.
class Widget : public Component {
 public:
  Rect rect;
  // Drawing order among widgets: higher is drawn later (on top).
  int layer = 0;

  // Whether the widget is on screen: the component is enabled, its object is active in
  // the hierarchy, and every UI layer on its object and above it is on.
  bool IsShown() const;

  // Whether a pointer over this widget stops here instead of reaching widgets below it.
  virtual bool HandlesPointer() const { return false; }
  // A completed click (press and release) on the widget.
  virtual void Click() {}

  // The pointer came onto the widget, or left it (hover tooltips).
  virtual void PointerEntered() {}
  virtual void PointerLeft() {}

  // Drag and drop (WidgetInput): whether a drag may start from this widget now, and the
  // drop that ends it over `target`, the top-most widget under the pointer that handles
  // pointer input (null over none).
  virtual bool BeginDrag() { return false; }
  virtual void EndDrag(Widget* target) { static_cast<void>(target); }

  // While a modal widget is shown, pointer input reaches only it and the widgets on the
  // objects below it.
  virtual bool IsModal() const { return false; }
};

}  // namespace platform

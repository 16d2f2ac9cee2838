#pragma once

#include <vector>

#include "platform/handle.h"
#include "platform/widgets/widget.h"

namespace platform {

class Scene;

// The widgets of the scene that are shown now, in drawing order: by layer, then in
// creation order (the last one is on top).
std::vector<Widget*> ShownWidgets(const Scene& scene);

// Turns the frontend's pointer events, in canvas coordinates, into widget events.
// The target of an event is the top-most shown widget under the pointer that handles
// pointer input (HitTest). A click is a press and a release on the same widget. The
// hovered widget is kept for tooltips. Widgets are held by weak handles, so a widget
// destroyed between events is simply forgotten.
class WidgetInput {
 public:
  static Widget* HitTest(const Scene& scene, float x, float y);

  void PointerMoved(const Scene& scene, float x, float y);
  void PointerPressed(const Scene& scene, float x, float y);
  // Clicks the widget under the pointer when the press began on it; returns the
  // clicked widget, or null when there was no click.
  Widget* PointerReleased(const Scene& scene, float x, float y);

  // The widget under the pointer at the last event, or null.
  Widget* hovered() const { return hovered_.Get(); }

 private:
  Handle<Widget> hovered_;
  Handle<Widget> pressed_;
};

}  // namespace platform

#pragma once

#include <vector>

#include "platform/handle.h"
#include "platform/vec2.h"
#include "platform/widgets/widget.h"

namespace platform {

class Scene;
class UiScaling;

// The widgets of the scene that are shown now, in drawing order: by layer, then in
// creation order (the last one is on top), except that the top-most shown modal widget
// and the widgets on the objects below it come after all others. A HUD part that steps
// back for a window (ScaleGroup::stepsBackForWindows) is left out.
std::vector<Widget*> ShownWidgets(const Scene& scene);
// The same with the interface scaling already worked out for this moment of the scene.
std::vector<Widget*> ShownWidgets(const Scene& scene, const UiScaling& scaling);

// The top-most shown modal widget among widgets in drawing order, or null.
const Widget* ModalOf(const std::vector<Widget*>& shown);

// Turns the frontend's pointer events, in canvas coordinates, into widget events.
// The target of an event is the top-most shown widget under the pointer that handles
// pointer input (HitTest), each widget taken where the interface scale draws it
// (UiScaling); while a modal widget is shown, only it and the widgets below it in the
// hierarchy are hit. A click is a press and a release on the same widget. The hovered
// widget is kept for tooltips and told when the pointer enters and leaves it.
//
// Drag and drop: a press on a widget followed by a move of more than kDragPixels starts
// a drag when the widget agrees (Widget::BeginDrag); the release then ends it over the
// widget under the pointer (Widget::EndDrag) instead of clicking. Widgets are held by
// weak handles, so a widget destroyed between events is simply forgotten.
class WidgetInput {
 public:
  static constexpr float kDragPixels = 6;

  static Widget* HitTest(const Scene& scene, float x, float y);

  void PointerMoved(const Scene& scene, float x, float y);
  void PointerPressed(const Scene& scene, float x, float y);
  // Clicks the widget under the pointer when the press began on it, or ends a drag;
  // returns the clicked widget, or null when there was no click.
  Widget* PointerReleased(const Scene& scene, float x, float y);

  // The widget under the pointer at the last event, or null.
  Widget* hovered() const { return hovered_.Get(); }
  // The widget a drag started from while the drag lasts, or null.
  Widget* dragged() const { return dragged_.Get(); }
  // Where the pointer was at the last event.
  Vec2 pointer() const { return pointer_; }

 private:
  void Hover(Widget* widget);

  Handle<Widget> hovered_;
  Handle<Widget> pressed_;
  Handle<Widget> dragged_;
  Vec2 pointer_;
  Vec2 pressedAt_;
};

}  // namespace platform

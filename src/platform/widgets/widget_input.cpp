/*
 * Turns pointer positions into hover, click and drag calls on widgets. ShownWidgets builds the
 * drawing order, and HitTest walks it backwards so that what is drawn last is hit first. Moves,
 * presses and releases all go through PointerMoved, which refreshes the hovered widget before a
 * press or release reads it.
 */
#include "platform/widgets/widget_input.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/widgets/ui_scale.h"

namespace platform {
namespace {

// An object counts as below itself, so the modal widget passes its own test.
bool IsBelow(const GameObject* object, const GameObject* ancestor) {
  for (; object != nullptr; object = object->parent()) {
    if (object == ancestor) return true;
  }
  return false;
}

}  // namespace

const Widget* ModalOf(const std::vector<Widget*>& shown) {
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    if ((*it)->IsModal()) return *it;
  }
  return nullptr;
}

std::vector<Widget*> ShownWidgets(const Scene& scene) {
  return ShownWidgets(scene, UiScaling(scene));
}

std::vector<Widget*> ShownWidgets(const Scene& scene, const UiScaling& scaling) {
  std::vector<Widget*> widgets;
  for (const GameObject* object : scene.Objects()) {
    for (const auto& component : object->components()) {
      auto* widget = dynamic_cast<Widget*>(component.get());
      if (widget != nullptr && widget->IsShown()) widgets.push_back(widget);
    }
  }
  // Widgets that stepped back go before the modal is looked for, so none of them can be chosen as
  // the modal.
  std::erase_if(widgets, [&scaling](const Widget* widget) { return scaling.SteppedBack(*widget); });
  std::sort(widgets.begin(), widgets.end(), [](const Widget* a, const Widget* b) {
    if (a->layer != b->layer) return a->layer < b->layer;
    // std::sort does not keep the order of equal elements; the id settles ties within a layer, so
    // the order stays the same from frame to frame.
    return a->InstanceId() < b->InstanceId();
  });
  // A dialog that must be answered comes last, whatever its layer: it is drawn over
  // every other window and is the first to be asked about the pointer.
  if (const Widget* modal = ModalOf(widgets)) {
    // The modal's subtree moves to the end, while both parts keep their order by layer and id.
    std::stable_partition(widgets.begin(), widgets.end(), [modal](const Widget* widget) {
      return !IsBelow(&widget->gameObject(), &modal->gameObject());
    });
  }
  return widgets;
}

Widget* WidgetInput::HitTest(const Scene& scene, float x, float y) {
  const std::vector<Widget*> widgets = ShownWidgets(scene);
  const Widget* modal = ModalOf(widgets);
  const UiScaling scaling(scene);
  for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
    if (modal != nullptr && !IsBelow(&(*it)->gameObject(), &modal->gameObject())) continue;
    if ((*it)->HandlesPointer() && scaling.ScreenRect(**it).Contains(x, y)) return *it;
  }
  return nullptr;
}

void WidgetInput::Hover(Widget* widget) {
  Widget* before = hovered_.Get();
  if (widget == before) return;
  // Stored before the two calls, so a callback that asks for hovered() already gets the new
  // widget.
  hovered_ = widget;
  if (before != nullptr) before->PointerLeft();
  if (widget != nullptr) widget->PointerEntered();
}

void WidgetInput::PointerMoved(const Scene& scene, float x, float y) {
  pointer_ = {x, y};
  Hover(HitTest(scene, x, y));
  Widget* pressed = pressed_.Get();
  if (pressed == nullptr || dragged_) return;
  // From a press at (10, 10), a move to (13, 14) is 5 pixels and starts nothing; (16, 18) is 10
  // and asks the widget. A refusal leaves the press standing, so the next move past the limit asks
  // again.
  if (std::hypot(x - pressedAt_.x, y - pressedAt_.y) > kDragPixels && pressed->BeginDrag()) {
    dragged_ = pressed;
  }
}

void WidgetInput::PointerPressed(const Scene& scene, float x, float y) {
  PointerMoved(scene, x, y);
  pressed_ = hovered_;
  pressedAt_ = {x, y};
  dragged_.Reset();
}

Widget* WidgetInput::PointerReleased(const Scene& scene, float x, float y) {
  PointerMoved(scene, x, y);
  Widget* target = hovered_.Get();
  Widget* pressed = pressed_.Get();
  Widget* dragged = dragged_.Get();
  // Both handles are cleared before EndDrag or Click runs, so those callbacks find no drag in
  // progress.
  pressed_.Reset();
  dragged_.Reset();
  if (dragged != nullptr) {
    dragged->EndDrag(target);
    return nullptr;
  }
  // The null check keeps a press and release over empty canvas, where both pointers are null, from
  // counting as a click.
  const bool click = target != nullptr && pressed == target;
  if (!click) return nullptr;
  target->Click();
  return target;
}

}  // namespace platform

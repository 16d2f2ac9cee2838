#include "platform/widgets/widget_input.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/scene.h"

namespace platform {

std::vector<Widget*> ShownWidgets(const Scene& scene) {
  std::vector<Widget*> widgets;
  for (const GameObject* object : scene.Objects()) {
    for (const auto& component : object->components()) {
      auto* widget = dynamic_cast<Widget*>(component.get());
      if (widget != nullptr && widget->IsShown()) widgets.push_back(widget);
    }
  }
  std::sort(widgets.begin(), widgets.end(), [](const Widget* a, const Widget* b) {
    if (a->layer != b->layer) return a->layer < b->layer;
    return a->InstanceId() < b->InstanceId();
  });
  return widgets;
}

Widget* WidgetInput::HitTest(const Scene& scene, float x, float y) {
  const std::vector<Widget*> widgets = ShownWidgets(scene);
  for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
    if ((*it)->HandlesPointer() && (*it)->rect.Contains(x, y)) return *it;
  }
  return nullptr;
}

void WidgetInput::PointerMoved(const Scene& scene, float x, float y) {
  hovered_ = HitTest(scene, x, y);
}

void WidgetInput::PointerPressed(const Scene& scene, float x, float y) {
  PointerMoved(scene, x, y);
  pressed_ = hovered_;
}

Widget* WidgetInput::PointerReleased(const Scene& scene, float x, float y) {
  PointerMoved(scene, x, y);
  Widget* target = hovered_.Get();
  const bool click = target != nullptr && pressed_.Get() == target;
  pressed_.Reset();
  if (!click) return nullptr;
  target->Click();
  return target;
}

}  // namespace platform

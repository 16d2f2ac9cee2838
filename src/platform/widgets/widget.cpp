#include "platform/widgets/widget.h"

#include "platform/game_object.h"
#include "platform/widgets/ui_layer.h"

namespace platform {

bool Widget::IsShown() const {
  if (!enabled || !gameObject().ActiveInHierarchy()) return false;
  for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
    const UILayer* layer = o->GetComponent<UILayer>();
    if (layer != nullptr && !layer->IsOn()) return false;
  }
  return true;
}

}  // namespace platform

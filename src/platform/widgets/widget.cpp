/*
 * Places boxes next to an anchor rect and decides visibility by climbing the object tree.
 */
#include "platform/widgets/widget.h"

#include <algorithm>

#include "platform/canvas.h"

#include "platform/game_object.h"
#include "platform/widgets/ui_layer.h"

namespace platform {

Rect PlaceBeside(const Rect& anchor, float width, float height, float gap) {
  float x = anchor.x + anchor.w + gap;
  // On the 1280-wide canvas, an anchor at x 1000, 200 wide, with gap 8 and width 300 would end at
  // 1508, so x becomes 692.
  if (x + width > kCanvasWidth) x = anchor.x - gap - width;
  x = std::clamp(x, 0.0f, std::max(0.0f, kCanvasWidth - width));
  const float y = std::clamp(anchor.y, 0.0f, std::max(0.0f, kCanvasHeight - height));
  return {x, y, width, height};
}

bool Widget::IsShown() const {
  if (!enabled || !gameObject().ActiveInHierarchy()) return false;
  for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
    const UILayer* layer = o->GetComponent<UILayer>();
    if (layer != nullptr && !layer->IsOn()) return false;
  }
  return true;
}

}  // namespace platform

#include "platform/widgets/ui_scale.h"

#include <algorithm>
#include <map>

#include "platform/canvas.h"
#include "platform/display_options.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/widgets/world_space.h"

namespace platform {
namespace {

const ScaleFrame kUnscaled{};

Rect Union(const Rect& a, const Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  const float left = std::min(a.x, b.x);
  const float top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

// The point of [start, start + size] that divides it as it divides [0, room].
float KeepPlacePivot(float start, float size, float room) {
  const float free = room - size;
  const float share = free > 0 ? std::clamp(start / free, 0.0f, 1.0f) : 0.5f;
  return start + size * share;
}

ScaleFrame FrameFor(const Rect& box, ScaleGroup::Pivot pivot, float uiScale) {
  ScaleFrame frame;
  frame.scale = FittedScale(box, uiScale);
  if (pivot == ScaleGroup::Pivot::kTopLeft) {
    frame.pivotX = box.x;
    frame.pivotY = box.y;
  } else {
    frame.pivotX = KeepPlacePivot(box.x, box.w, kCanvasWidth);
    frame.pivotY = KeepPlacePivot(box.y, box.h, kCanvasHeight);
  }
  return frame;
}

}  // namespace

float FittedScale(const Rect& box, float uiScale) {
  if (uiScale <= 1 || box.w <= 0 || box.h <= 0) return uiScale;
  const float room = std::min((kCanvasWidth - 2 * kScaleMargin) / box.w,
                              (kCanvasHeight - 2 * kScaleMargin) / box.h);
  return std::max(1.0f, std::min(uiScale, room));
}

const ScaleGroup* UiScaling::GroupOf(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (const auto* group = o->GetComponent<ScaleGroup>()) return group;
  }
  return nullptr;
}

UiScaling::UiScaling(const Scene& scene) : UiScaling(scene, DisplayOptions::Current().uiScale) {}

UiScaling::UiScaling(const Scene& scene, float uiScale) {
  if (uiScale == 1) return;
  // Boxes of every widget of a group, shown or not, so a group keeps its frame while its
  // parts come and go.
  std::map<const ScaleGroup*, Rect> own;
  std::map<std::string, Rect> shared;
  for (const GameObject* object : scene.Objects()) {
    const ScaleGroup* group = GroupOf(*object);
    if (group == nullptr) continue;
    Rect& box = group->shared.empty() ? own[group] : shared[group->shared];
    for (const auto& component : object->components()) {
      const auto* widget = dynamic_cast<const Widget*>(component.get());
      if (widget == nullptr || widget->rect.w <= 0 || widget->rect.h <= 0) continue;
      if (WorldSpace::Of(*widget) != nullptr) continue;
      box = Union(box, widget->rect);
    }
    own.try_emplace(group);
  }
  for (const auto& [group, box] : own) {
    const Rect& groupBox = group->shared.empty() ? box : shared[group->shared];
    frames_[&group->gameObject()] = FrameFor(groupBox, group->pivot, uiScale);
  }
}

const ScaleFrame& UiScaling::FrameOf(const Widget& widget) const {
  if (frames_.empty()) return kUnscaled;
  const ScaleGroup* group = GroupOf(widget.gameObject());
  if (group == nullptr) return kUnscaled;
  auto it = frames_.find(&group->gameObject());
  return it != frames_.end() ? it->second : kUnscaled;
}

}  // namespace platform

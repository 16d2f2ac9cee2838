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
  if (b.w <= 0 || b.h <= 0) return a;
  if (a.w <= 0 || a.h <= 0) return b;
  const float left = std::min(a.x, b.x);
  const float top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

// The point of [start, start + size] that divides it as it divides [from, from + room].
float KeepPlacePivot(float start, float size, float from, float room) {
  const float free = room - size;
  const float share = free > 0 ? std::clamp((start - from) / free, 0.0f, 1.0f) : 0.5f;
  return start + size * share;
}

ScaleFrame FrameFor(const Rect& box, const ScaleGroup& group, float uiScale) {
  ScaleFrame frame;
  frame.scale = FittedScale(box, uiScale, group.room);
  if (group.pivot == ScaleGroup::Pivot::kTopLeft) {
    frame.pivotX = box.x;
    frame.pivotY = box.y;
  } else {
    frame.pivotX = KeepPlacePivot(box.x, box.w, group.room.x, group.room.w);
    frame.pivotY = KeepPlacePivot(box.y, box.h, group.room.y, group.room.h);
  }
  return frame;
}

void AddWidgets(const GameObject& object, Rect& box) {
  for (const auto& component : object.components()) {
    const auto* widget = dynamic_cast<const Widget*>(component.get());
    if (widget == nullptr || widget->rect.w <= 0 || widget->rect.h <= 0) continue;
    if (WorldSpace::Of(*widget) != nullptr) continue;
    box = Union(box, widget->rect);
  }
}

}  // namespace

float FittedScale(const Rect& box, float uiScale, const Rect& room) {
  if (uiScale <= 1 || box.w <= 0 || box.h <= 0) return uiScale;
  const float fits =
      std::min((room.w - 2 * kScaleMargin) / box.w, (room.h - 2 * kScaleMargin) / box.h);
  return std::max(1.0f, std::min(uiScale, fits));
}

Rect WidgetsBox(const GameObject& root) {
  Rect box;
  AddWidgets(root, box);
  for (const GameObject* child : root.children()) box = Union(box, WidgetsBox(*child));
  return box;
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
    AddWidgets(*object, group->shared.empty() ? own[group] : shared[group->shared]);
    own.try_emplace(group);
  }
  for (const auto& [group, box] : own) {
    const Rect& groupBox = group->shared.empty() ? box : shared[group->shared];
    frames_[&group->gameObject()] = FrameFor(groupBox, *group, uiScale);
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

#include "platform/widgets/ui_scale.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/canvas.h"
#include "platform/display_options.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/widgets/window.h"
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

bool ShareColumns(const Rect& a, const Rect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w;
}

bool Overlap(const Rect& a, const Rect& b) {
  return ShareColumns(a, b) && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The point of [start, start + size] that divides it as it divides [from, from + room].
float KeepPlacePivot(float start, float size, float from, float room) {
  const float free = room - size;
  const float share = free > 0 ? std::clamp((start - from) / free, 0.0f, 1.0f) : 0.5f;
  return start + size * share;
}

// The largest scale up to `uiScale` at which `box`, grown about `pivot`, keeps
// kScaleMargin inside `room` on every side it grows towards; never below 1 when more
// was asked.
float AnchoredScale(const Rect& box, Vec2 pivot, float uiScale, const Rect& room) {
  if (uiScale <= 1) return uiScale;
  float fits = uiScale;
  const auto limit = [&fits](float reach, float extent) {
    if (extent > 0) fits = std::min(fits, reach / extent);
  };
  limit(pivot.x - room.x - kScaleMargin, pivot.x - box.x);
  limit(room.x + room.w - kScaleMargin - pivot.x, box.x + box.w - pivot.x);
  limit(pivot.y - room.y - kScaleMargin, pivot.y - box.y);
  limit(room.y + room.h - kScaleMargin - pivot.y, box.y + box.h - pivot.y);
  return std::max(1.0f, fits);
}

ScaleFrame FrameFor(const Rect& box, const ScaleGroup& group, float uiScale) {
  ScaleFrame frame;
  switch (group.pivot) {
    case ScaleGroup::Pivot::kTopLeft:
      frame.scale = FittedScale(box, uiScale, group.room);
      frame.pivotX = box.x;
      frame.pivotY = box.y;
      break;
    case ScaleGroup::Pivot::kAnchor:
      frame.pivotX = box.x + box.w * group.anchor.x;
      frame.pivotY = box.y + box.h * group.anchor.y;
      frame.scale = AnchoredScale(box, {frame.pivotX, frame.pivotY}, uiScale, group.room);
      break;
    case ScaleGroup::Pivot::kKeepPlace:
      frame.scale = FittedScale(box, uiScale, group.room);
      frame.pivotX = KeepPlacePivot(box.x, box.w, group.room.x, group.room.w);
      frame.pivotY = KeepPlacePivot(box.y, box.h, group.room.y, group.room.h);
      break;
  }
  return frame;
}

// Where a box as drawn must start (its top, or its bottom when it clears upward) to
// stay clear of the groups in `group.clearOf` that are already placed, or nullopt where
// it overlaps none of them (and keeps close to none).
std::optional<float> ClearLine(Rect drawn, const ScaleGroup& group,
                               const std::map<std::string, Rect>& placed) {
  std::optional<float> line;
  if (group.keepsClose) {
    for (const std::string& name : group.clearOf) {
      const auto other = placed.find(name);
      if (other == placed.end() || !ShareColumns(drawn, other->second)) continue;
      const Rect& o = other->second;
      const float to = group.clearUpward ? o.y - kScaleMargin : o.y + o.h + kScaleMargin;
      line = !line ? to : group.clearUpward ? std::min(*line, to) : std::max(*line, to);
    }
    if (line) drawn.y = group.clearUpward ? *line - drawn.h : *line;
  }
  // Moving clear of one group can bring the box onto another.
  for (std::size_t pass = 0; pass <= group.clearOf.size(); ++pass) {
    bool moved = false;
    for (const std::string& name : group.clearOf) {
      const auto other = placed.find(name);
      if (other == placed.end() || !Overlap(drawn, other->second)) continue;
      const Rect& o = other->second;
      line = group.clearUpward ? o.y - kScaleMargin : o.y + o.h + kScaleMargin;
      drawn.y = group.clearUpward ? *line - drawn.h : *line;
      moved = true;
    }
    if (!moved) break;
  }
  return line;
}

// The frame of a group at the scale, moved clear of the groups it keeps clear of; where
// its room then ends too soon, it grows less.
ScaleFrame PlacedFrame(const Rect& box, const ScaleGroup& group, float uiScale,
                       const std::map<std::string, Rect>& placed) {
  ScaleFrame frame = FrameFor(box, group, uiScale);
  const std::optional<float> line = ClearLine(frame.Apply(box), group, placed);
  if (!line || box.h <= 0) return frame;
  const float reach = group.clearUpward ? *line - (group.room.y + kScaleMargin)
                                        : group.room.y + group.room.h - kScaleMargin - *line;
  if (uiScale > 1 && box.h * frame.scale > reach) {
    frame = FrameFor(box, group, std::max(1.0f, std::min(frame.scale, reach / box.h)));
  }
  const Rect drawn = frame.Apply(box);
  frame.shiftY = group.clearUpward ? *line - (drawn.y + drawn.h) : *line - drawn.y;
  return frame;
}

// Adds the object's widgets to the box and raises `top` to the highest of their layers.
void AddWidgets(const GameObject& object, Rect& box, int& top) {
  for (const auto& component : object.components()) {
    const auto* widget = dynamic_cast<const Widget*>(component.get());
    if (widget == nullptr || widget->rect.w <= 0 || widget->rect.h <= 0) continue;
    if (WorldSpace::Of(*widget) != nullptr) continue;
    box = Union(box, widget->rect);
    top = std::max(top, widget->layer);
  }
}

void AddShownWindows(const GameObject& object, std::vector<const Window*>& windows) {
  for (const auto& component : object.components()) {
    const auto* window = dynamic_cast<const Window*>(component.get());
    if (window != nullptr && window->IsShown()) windows.push_back(window);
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
  int top = 0;
  AddWidgets(root, box, top);
  for (const GameObject* child : root.children()) box = Union(box, WidgetsBox(*child));
  return box;
}

const ScaleGroup* UiScaling::GroupOf(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (const auto* group = o->GetComponent<ScaleGroup>()) return group;
  }
  return nullptr;
}

std::string UiScaling::NameOf(const ScaleGroup& group) {
  return group.shared.empty() ? group.gameObject().name() : group.shared;
}

UiScaling::UiScaling(const Scene& scene) : UiScaling(scene, DisplayOptions::Current().uiScale) {}

UiScaling::UiScaling(const Scene& scene, float uiScale) {
  // Boxes of every widget of a group, shown or not, so a group keeps its frame while its
  // parts come and go.
  std::map<const ScaleGroup*, Rect> own;
  std::map<std::string, Rect> shared;
  std::vector<const Window*> windows;
  for (const GameObject* object : scene.Objects()) AddShownWindows(*object, windows);
  // At 100 % the groups stay where they are laid out, and with no window open no part
  // steps back: nothing to work out.
  if (uiScale == 1 && windows.empty()) return;
  // The highest layer of each group's widgets, by its name.
  std::map<std::string, int> topLayer;
  for (const GameObject* object : scene.Objects()) {
    const ScaleGroup* group = GroupOf(*object);
    if (group == nullptr) continue;
    AddWidgets(*object, group->shared.empty() ? own[group] : shared[group->shared],
               topLayer[NameOf(*group)]);
    own.try_emplace(group);
  }
  // A group is placed once every group it keeps clear of is; groups that keep clear of
  // each other in a ring are placed in turn.
  std::map<std::string, int> unplaced;
  std::vector<const ScaleGroup*> waiting;
  for (const auto& entry : own) {
    waiting.push_back(entry.first);
    ++unplaced[NameOf(*entry.first)];
  }
  std::map<std::string, Rect> placed;
  std::map<std::string, ScaleFrame> sharedFrames;
  while (!waiting.empty()) {
    auto next = std::find_if(waiting.begin(), waiting.end(), [&unplaced](const ScaleGroup* g) {
      return std::all_of(g->clearOf.begin(), g->clearOf.end(), [&](const std::string& name) {
        const auto count = unplaced.find(name);
        return count == unplaced.end() || count->second == 0;
      });
    });
    if (next == waiting.end()) next = waiting.begin();
    const ScaleGroup& group = **next;
    waiting.erase(next);
    const std::string name = NameOf(group);
    const Rect& box = group.shared.empty() ? own[&group] : shared[group.shared];
    const auto known = sharedFrames.find(group.shared);
    const ScaleFrame frame = !group.shared.empty() && known != sharedFrames.end()
                                 ? known->second
                                 : PlacedFrame(box, group, uiScale, placed);
    if (!group.shared.empty()) sharedFrames[group.shared] = frame;
    frames_[&group.gameObject()] = frame;
    placed[name] = Union(placed[name], frame.Apply(box));
    --unplaced[name];
  }
  for (auto& [object, frame] : frames_) {
    const ScaleGroup& group = *object->GetComponent<ScaleGroup>();
    if (!group.stepsBackForWindows) continue;
    const Rect& drawn = placed[NameOf(group)];
    const int layer = topLayer[NameOf(group)];
    frame.steppedBack = std::any_of(windows.begin(), windows.end(), [&](const Window* window) {
      const ScaleGroup* holder = GroupOf(window->gameObject());
      return (holder == nullptr || !holder->stepsBackForWindows) && window->layer > layer &&
             Overlap(drawn, ScreenRect(*window));
    });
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

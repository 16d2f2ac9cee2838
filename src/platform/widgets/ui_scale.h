#pragma once

#include <string>
#include <unordered_map>

#include "platform/canvas.h"
#include "platform/component.h"
#include "platform/widgets/widget.h"

namespace platform {

class GameObject;
class Scene;

// Marks the widgets on its object and below it (down to the next group) as one group
// that the player's interface scale enlarges or shrinks together, such as a window with
// its contents or the HUD. A group's box is the union of its widgets' rects; groups with
// the same `shared` name share one box and scale as one, for windows shown side by side.
class ScaleGroup : public Component {
 public:
  // Where a scaled group goes on the canvas.
  enum class Pivot {
    // It keeps its place: scaled about the point that divides its box as the box
    // divides the free room around it, so a centred window stays centred and one at an
    // edge stays at that edge.
    kKeepPlace,
    // Its box's top-left corner stays where it is: for panels the code places by their
    // scaled size (tooltips and boxes shown beside a widget).
    kTopLeft,
  };

  std::string shared;
  Pivot pivot = Pivot::kKeepPlace;
  // The part of the canvas the group grows within and keeps its place in; members of a
  // shared group are given the same.
  Rect room{0, 0, kCanvasWidth, kCanvasHeight};
};

// The gap a scaled group keeps from the edges of its room.
inline constexpr float kScaleMargin = 8;

// The scale a box of this size gets at the player's `uiScale`: the scale itself, except
// that a box grows only as far as `room` holds it with kScaleMargin around it, and one
// that does not fit even so keeps its own size instead of shrinking.
float FittedScale(const Rect& box, float uiScale,
                  const Rect& room = {0, 0, kCanvasWidth, kCanvasHeight});

// The union of the rects of the widgets on `root` and below it, shown or not.
Rect WidgetsBox(const GameObject& root);

// Where one group is drawn and hit: canvas points move away from `pivot` by `scale`.
struct ScaleFrame {
  float scale = 1;
  float pivotX = 0;
  float pivotY = 0;
  Rect Apply(const Rect& r) const {
    return {pivotX + (r.x - pivotX) * scale, pivotY + (r.y - pivotY) * scale, r.w * scale,
            r.h * scale};
  }
};

// The frames of a scene's groups at the player's interface scale, worked out once for a
// frame's drawing or a pointer event: rects in the scene stay as laid out at 100 %, and
// drawing and hit tests both read a widget's rect through ScreenRect. Widgets outside
// every group, and those hanging in the playfield, keep their rects.
class UiScaling {
 public:
  // At DisplayOptions::Current().uiScale.
  explicit UiScaling(const Scene& scene);
  UiScaling(const Scene& scene, float uiScale);

  const ScaleFrame& FrameOf(const Widget& widget) const;
  Rect ScreenRect(const Widget& widget) const { return FrameOf(widget).Apply(widget.rect); }
  float ScaleOf(const Widget& widget) const { return FrameOf(widget).scale; }
  // The group a widget belongs to, or null.
  static const ScaleGroup* GroupOf(const GameObject& object);

 private:
  std::unordered_map<const GameObject*, ScaleFrame> frames_;
};

}  // namespace platform

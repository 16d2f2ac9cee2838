#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/component.h"
#include "platform/vec2.h"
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
    // The point `anchor` of its box stays where it is, and the group grows only as far
    // as its room holds it around that point: for parts of the HUD held to a corner or
    // an edge of the canvas.
    kAnchor,
  };

  std::string shared;
  Pivot pivot = Pivot::kKeepPlace;
  // With kAnchor: the point of the box that stays, in fractions of the box (0, 0 its
  // top-left corner, 0.5, 1 the middle of its bottom edge).
  Vec2 anchor;
  // The part of the canvas the group grows within and keeps its place in; members of a
  // shared group are given the same.
  Rect room{0, 0, kCanvasWidth, kCanvasHeight};
  // Groups placed before this one that it stays clear of: where its box as drawn would
  // overlap one of theirs, it moves down under them (up over them with `clearUpward`),
  // as far as its room allows. Each is named by its `shared` name or its object's name.
  std::vector<std::string> clearOf;
  bool clearUpward = false;
  // With `clearOf`: the group keeps close under (or over) those of them it shares columns
  // with, even where it does not overlap them, so it follows them as they grow or shrink.
  bool keepsClose = false;
  // A part of the HUD, which steps back for windows: while a shown window outside the
  // HUD, on a layer above all of the group's widgets, overlaps its box as drawn, none of
  // its widgets is drawn or answers the pointer, so no window covers half a bar or half
  // a label.
  bool stepsBackForWindows = false;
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

// Where one group is drawn and hit: canvas points move away from `pivot` by `scale`,
// then down by `shiftY` (up where it is negative).
struct ScaleFrame {
  float scale = 1;
  float pivotX = 0;
  float pivotY = 0;
  float shiftY = 0;
  // The group stepped back for a window (ScaleGroup::stepsBackForWindows).
  bool steppedBack = false;
  Rect Apply(const Rect& r) const {
    return {pivotX + (r.x - pivotX) * scale, pivotY + (r.y - pivotY) * scale + shiftY, r.w * scale,
            r.h * scale};
  }
};

// The frames of a scene's groups at the player's interface scale, worked out once for a
// frame's drawing or a pointer event: rects in the scene stay as laid out at 100 %, and
// drawing and hit tests both read a widget's rect through ScreenRect. Widgets outside
// every group, and those hanging in the playfield, keep their rects. Groups that keep
// clear of others are placed after them, and a HUD part a window overlaps steps back
// (ShownWidgets leaves its widgets out), at every scale.
class UiScaling {
 public:
  // At DisplayOptions::Current().uiScale.
  explicit UiScaling(const Scene& scene);
  UiScaling(const Scene& scene, float uiScale);

  const ScaleFrame& FrameOf(const Widget& widget) const;
  Rect ScreenRect(const Widget& widget) const { return FrameOf(widget).Apply(widget.rect); }
  float ScaleOf(const Widget& widget) const { return FrameOf(widget).scale; }
  bool SteppedBack(const Widget& widget) const { return FrameOf(widget).steppedBack; }
  // The group a widget belongs to, or null.
  static const ScaleGroup* GroupOf(const GameObject& object);
  // The name groups are known by in `clearOf`: the shared name, or the object's name.
  static std::string NameOf(const ScaleGroup& group);

 private:
  std::unordered_map<const GameObject*, ScaleFrame> frames_;
};

}  // namespace platform

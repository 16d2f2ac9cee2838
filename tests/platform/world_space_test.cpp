/*
 * Checks which WorldSpace marker applies to a widget, using two nested markers and one object
 * outside them.
 */
#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "platform/widgets/label.h"
#include "platform/widgets/world_space.h"

namespace platform {
namespace {

TEST(WorldSpace, TheNearestMarkerAtOrAboveTheWidgetPlacesIt) {
  Runtime runtime;
  Scene& scene = runtime.scene();
  GameObject& outer = scene.CreateObject("Outer");
  auto& outerMarker = outer.AddComponent<WorldSpace>();
  GameObject& inner = scene.CreateObject("Inner", "Untagged", &outer);
  auto& innerMarker = inner.AddComponent<WorldSpace>();
  GameObject& leaf = scene.CreateObject("Leaf", "Untagged", &inner);
  GameObject& canvas = scene.CreateObject("Canvas");

  // The leaf has no marker, so the search climbs and stops at the first one found. A marker on the
  // widget's own object counts too, and without any the result is null.
  EXPECT_EQ(WorldSpace::Of(leaf.AddComponent<Label>()), &innerMarker);
  EXPECT_EQ(WorldSpace::Of(outer.AddComponent<Label>()), &outerMarker);
  EXPECT_EQ(WorldSpace::Of(canvas.AddComponent<Label>()), nullptr);
}

}  // namespace
}  // namespace platform

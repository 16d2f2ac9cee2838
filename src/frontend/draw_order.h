#pragma once

#include <vector>

#include "platform/game_object.h"
#include "platform/scene.h"

namespace frontend {

// The world objects to draw: those active in the hierarchy, top-level objects in creation
// order, each followed by its children (depth first), so children come after parents.
std::vector<const platform::GameObject*> ObjectsInDrawOrder(const platform::Scene& scene);

}  // namespace frontend

/*
 * Climbs from the widget's object towards the root and stops at the first marker, so an inner
 * marker overrides outer ones.
 */
#include "platform/widgets/world_space.h"

#include "platform/game_object.h"

namespace platform {

const WorldSpace* WorldSpace::Of(const Widget& widget) {
  for (const GameObject* object = &widget.gameObject(); object != nullptr;
       object = object->parent()) {
    if (const auto* marker = object->GetComponent<WorldSpace>()) return marker;
  }
  return nullptr;
}

}  // namespace platform

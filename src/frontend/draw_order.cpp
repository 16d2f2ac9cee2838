/*
 * Walks the scene's object trees from their roots and lists the active objects.
 */
#include "frontend/draw_order.h"

namespace frontend {
namespace {

void Append(const platform::GameObject& object, std::vector<const platform::GameObject*>& out) {
  // Stopping here drops the whole subtree, so checking each object's own flag is enough.
  if (!object.activeSelf()) return;
  out.push_back(&object);
  for (const platform::GameObject* child : object.children()) Append(*child, out);
}

}  // namespace

std::vector<const platform::GameObject*> ObjectsInDrawOrder(const platform::Scene& scene) {
  std::vector<const platform::GameObject*> out;
  for (const platform::GameObject* object : scene.Objects()) {
    // Children are reached through their parents; starting from them too would list them twice.
    if (object->parent() == nullptr) Append(*object, out);
  }
  return out;
}

}  // namespace frontend

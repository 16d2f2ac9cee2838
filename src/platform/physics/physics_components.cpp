/*
 * Ties the two physics component types to the name strings under which the component registry
 * knows them.
 */
#include "platform/physics/physics_components.h"

#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/template.h"

namespace platform {

void RegisterPhysicsComponents() {
  ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
  ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
}

}  // namespace platform

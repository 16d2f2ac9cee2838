#pragma once

namespace platform {

// Registers Rigidbody2D and BoxCollider2D under those names, so that templates can
// name them (see their ReadFields for the fields).
void RegisterPhysicsComponents();

}  // namespace platform

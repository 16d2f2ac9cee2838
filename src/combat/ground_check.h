#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "platform/component.h"
#include "platform/physics/trigger_listener.h"

namespace combat {

// Senses whether a character's feet touch the ground. It sits on the character's child
// object "GroundCheck", next to a trigger collider at the feet, and hears that
// collider's contacts: while one stays, the character is grounded exactly when the
// other collider lies on a ground layer; when one ends, it is not.
class GroundCheck : public platform::Component, public platform::TriggerListener {
 public:
  static constexpr const char* kObjectName = "GroundCheck";

  // The physics layers that count as ground, as a bit per layer (platform::Layers::Mask).
  std::uint32_t groundLayerMask = 0;
  bool isGrounded = false;

  // Template field: "groundLayerMask", a number or a list of layer names and numbers.
  void ReadFields(const nlohmann::json& fields);

  void OnTriggerStay2D(const platform::Contact2D& contact) override;
  void OnTriggerExit2D(const platform::Contact2D& contact) override;
};

}  // namespace combat

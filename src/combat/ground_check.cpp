/*
 * Turns the trigger contacts at a character's feet into the flag that CharacterMovement reads
 * before a jump and while waiting for the landing.
 */
#include "combat/ground_check.h"

#include <nlohmann/json.hpp>

#include "platform/physics/layers.h"

namespace combat {

void GroundCheck::ReadFields(const nlohmann::json& fields) {
  platform::ReadLayerMask(fields, "groundLayerMask", groundLayerMask);
}

void GroundCheck::OnTriggerStay2D(const platform::Contact2D& contact) {
  isGrounded =
      contact.other != nullptr && (groundLayerMask & platform::Layers::Mask(contact.layer)) != 0;
}

void GroundCheck::OnTriggerExit2D(const platform::Contact2D&) {
  // Any ending contact clears the flag, even if another ground is still touched; the next staying
  // contact with that ground sets it again.
  isGrounded = false;
}

}  // namespace combat

/*
 * Polls the hero's buff list each frame and compares it with the visual's own active state, so the
 * object is switched and logged only when the two differ.
 */
#include "combat/bosses/shield_effect.h"

#include <string>

#include <nlohmann/json.hpp>

#include "combat/buff.h"
#include "combat/character_data.h"
#include "game/locator.h"
#include "platform/log.h"
#include "platform/template.h"

namespace combat {

void ShieldEffect::ReadFields(const nlohmann::json& fields) {
  platform::ReadField(fields, "shield", shieldName_);
}

void ShieldEffect::Update() {
  // Retried each frame until the child is found; an empty name skips the search.
  if (!shield && !shieldName_.empty()) shield = gameObject().Find(shieldName_);
  CharacterData* hero = game::Locator::GetPlayerCharacterData();
  if (!shield || hero == nullptr) return;
  const bool active = hero->HasBuffActive(Buff::BUFF_MAGIC_SHIELD);
  if (active && !shield->activeSelf()) {
    platform::Log::Write("Activating shield");
    shield->SetActive(true);
  } else if (!active && shield->activeSelf()) {
    platform::Log::Write("Disabling shield");
    shield->SetActive(false);
  }
}

}  // namespace combat

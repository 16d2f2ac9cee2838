#pragma once

#include <nlohmann/json.hpp>

namespace content {

// The CharacterAudio fields of a character, from its tag and look: the strike and hit of
// its weapon (the hero one of each weapon shape, so the worn weapon is heard), its death
// by kind (humanoid, beast, slime, golem, boss, hero), the combat words, and for the hero
// the level-up and one sound per spell.
nlohmann::json CharacterSoundFields(const std::string& tag, const nlohmann::json& look);

}  // namespace content

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace content {

// The CharacterAudio fields of a character, from its tag and look: the strike and hit of
// its weapon (the hero one of each weapon shape, so the worn weapon is heard), its death
// by kind (humanoid, beast, slime, golem, boss, hero), the combat words, the sounds of
// the extra components that have one by their type names (a boss's mechanics), and for the
// hero the level-up and one sound per spell.
nlohmann::json CharacterSoundFields(const std::string& tag, const nlohmann::json& look,
                                    const std::vector<nlohmann::json>& extraComponents);

// The InterfaceAudio fields of the game logic: clicks, windows, loot of every quality,
// coins, no lives and the ad reward.
nlohmann::json InterfaceSoundFields();

}  // namespace content

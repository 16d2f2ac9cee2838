#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "audio/character_audio.h"
#include "platform/component.h"

namespace audio {

// The sounds of the game's moments that belong to no character, on the object tagged
// "GameLogic": button clicks and windows opening and closing (hooked to every button and
// window of the scene when it starts), loot by quality, coins, no lives, the ad reward.
// They play on the object's sound player at `volume`, only while "SFX" reads 1.
class InterfaceAudio : public platform::Component {
 public:
  // Sound names the game asks for.
  static constexpr const char* kClick = "Click";
  static constexpr const char* kWindowOpen = "Window open";
  static constexpr const char* kWindowClose = "Window close";
  static constexpr const char* kCoins = "Coins";
  static constexpr const char* kNoLives = "No lives";
  static constexpr const char* kAdReward = "Ad reward";
  static constexpr const char* kLootPotion = "Loot potion";
  static constexpr const char* kLootSpell = "Loot spell";
  // "Loot " + the quality's name ("Loot Legendary").
  static std::string LootOf(const std::string& quality) { return "Loot " + quality; }

  std::vector<SpellAudio> sounds;
  float volume = 0.7f;

  // Fields: "sounds" (a list of {"name", "audio"}), "volume".
  void ReadFields(const nlohmann::json& fields);
  void Start() override;
  // The first entry named `name`; an unknown name plays nothing.
  void Play(const std::string& name);
};

// Plays a named interface sound on the scene's InterfaceAudio, when there is one.
void PlayInterfaceSound(const std::string& name);

}  // namespace audio

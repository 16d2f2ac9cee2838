#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/component.h"
#include "platform/handle.h"

namespace audio {

// A named sound of a character: a spell's name, or the class name of a boss mechanic.
struct SpellAudio {
  platform::ClipRef audio;
  std::string name;
};

// The one-shot effects of one character (hero, enemy, boss, minion): its strike, its
// level-up, its death and its sounds by name, each played at characterAudioVolume on
// the sound player of the same object, and only while the preference "SFX" reads 1.
class CharacterAudio : public platform::Component {
 public:
  platform::ClipRef attack;
  platform::ClipRef levelUp;
  platform::ClipRef death;
  // Named sounds in scene-data order; a name may appear more than once.
  std::vector<SpellAudio> spells;
  float characterAudioVolume = 0.7f;
  platform::Handle<platform::AudioSource> audioSource;

  // Fields: "attack", "levelUp", "death" (clip names), "characterAudioVolume", and
  // "spells": a list of {"name": text, "audio": clip name or null}.
  void ReadFields(const nlohmann::json& fields);
  void Start() override;

  // The strike; a character holding a weapon plays its entry "Swing " + the weapon's
  // shape when it has one.
  void PlayAttackAudio();
  // A strike that landed: the entry "Hit " + the weapon's shape, or else "Hit"; a crit
  // adds "Crit".
  void PlayHitAudio(bool crit);
  void PlayLevelUpAudio();
  void PlayDeathAudio();
  // Every entry named exactly spellName plays; one without a clip is logged.
  void PlayAudioWithName(const std::string& spellName);
  // The entry at `position`; outside the list it is logged.
  void PlaySpellPosition(int position);

 private:
  void PlayEffect(const platform::ClipRef& clip);
  // The clip of the first entry named `name` that has one, or null.
  platform::ClipRef Named(const std::string& name) const;
  // The shape of the weapon in the character's hand ("sword", "axe", …), or empty.
  std::string WeaponShape() const;
};

// True while the preference "SFX" reads exactly 1: effects play only then.
bool EffectsOn();

// Reads fields[key], a list of {"name": text, "audio": clip name or null}, into out when
// present; entries without a name are logged and left out.
void ReadNamedSounds(const nlohmann::json& fields, const char* key, std::vector<SpellAudio>& out);

}  // namespace audio

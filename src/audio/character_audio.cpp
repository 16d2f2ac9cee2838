/*
 * Turns a character's moments into one-shot sounds. Each play call picks a clip, from a fixed
 * field or from the named list, and hands it to PlayEffect, which drops null clips and checks the
 * effects preference, so a failed lookup can be passed straight on. Start finds the sound player,
 * and nothing is heard before it has run.
 */
#include "audio/character_audio.h"

#include <nlohmann/json.hpp>

#include "platform/audio/clip_fields.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/sprites/sprite_rig.h"
#include "platform/template.h"
#include "ui/ui_handler.h"

namespace audio {

bool EffectsOn() {
  return platform::Preferences::GetInt(ui::UIHandler::SFX, 1) == 1;
}

void ReadNamedSounds(const nlohmann::json& fields, const char* key, std::vector<SpellAudio>& out) {
  auto list = fields.find(key);
  if (list == fields.end()) return;
  if (!list->is_array()) {
    platform::Log::Write(std::string("The named sounds ") + key +
                         " are not a list: " + list->dump());
    return;
  }
  // Cleared only once the field is known to be a list, so a missing or malformed one keeps the
  // sounds already there.
  out.clear();
  for (const nlohmann::json& entry : *list) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
      platform::Log::Write("A named sound needs a name: " + entry.dump());
      continue;
    }
    SpellAudio sound;
    sound.name = entry["name"].get<std::string>();
    platform::ReadClipField(entry, "audio", sound.audio);
    // An entry without a clip is still kept and holds its place for PlaySpellPosition; a nameless
    // one is dropped, and later entries move up.
    out.push_back(std::move(sound));
  }
}

void CharacterAudio::ReadFields(const nlohmann::json& fields) {
  platform::ReadClipField(fields, "attack", attack);
  platform::ReadClipField(fields, "levelUp", levelUp);
  platform::ReadClipField(fields, "death", death);
  platform::ReadField(fields, "characterAudioVolume", characterAudioVolume);
  ReadNamedSounds(fields, "spells", spells);
}

void CharacterAudio::Start() {
  audioSource = gameObject().GetComponent<platform::AudioSource>();
  if (!audioSource) platform::Log::Write(gameObject().name() + " has sounds but no sound player");
}

void CharacterAudio::PlayEffect(const platform::ClipRef& clip) {
  if (!clip || !EffectsOn()) return;
  if (platform::AudioSource* source = audioSource.Get()) {
    source->PlayOneShot(clip, characterAudioVolume);
  }
}

platform::ClipRef CharacterAudio::Named(const std::string& name) const {
  for (const SpellAudio& entry : spells) {
    // Entries without a clip are passed over, so with two entries "Hit", the first null, the
    // second one answers.
    if (entry.name == name && entry.audio) return entry.audio;
  }
  return nullptr;
}

std::string CharacterAudio::WeaponShape() const {
  const auto* rig = gameObject().GetComponentInChildren<platform::SpriteRig>();
  if (rig == nullptr || !rig->Layers().meleeWeapon) return {};
  return rig->Layers().meleeWeapon->shape;
}

void CharacterAudio::PlayAttackAudio() {
  const std::string shape = WeaponShape();
  // Shape "axe" looks up "Swing axe"; with no weapon or no such entry, swing stays null and the
  // plain attack clip plays.
  platform::ClipRef swing = shape.empty() ? nullptr : Named("Swing " + shape);
  PlayEffect(swing ? swing : attack);
}

void CharacterAudio::PlayHitAudio(bool crit) {
  const std::string shape = WeaponShape();
  platform::ClipRef hit = shape.empty() ? nullptr : Named("Hit " + shape);
  PlayEffect(hit ? hit : Named("Hit"));
  // Plays on top of the hit sound, not in its place.
  if (crit) PlayEffect(Named("Crit"));
}

void CharacterAudio::PlayLevelUpAudio() {
  PlayEffect(levelUp);
}

void CharacterAudio::PlayDeathAudio() {
  PlayEffect(death);
}

void CharacterAudio::PlayAudioWithName(const std::string& spellName) {
  for (const SpellAudio& entry : spells) {
    if (entry.name != spellName) continue;
    // Checked here as well as in PlayEffect, so that a missing clip is not logged while effects
    // are off.
    if (!EffectsOn()) return;
    if (entry.audio) {
      PlayEffect(entry.audio);
    } else {
      platform::Log::Write("No audio for this spell: " + entry.name);
    }
  }
}

void CharacterAudio::PlaySpellPosition(int position) {
  if (position < 0 || position >= static_cast<int>(spells.size()) || !EffectsOn()) {
    platform::Log::Write("Could not find audio.");
    return;
  }
  PlayEffect(spells[static_cast<std::size_t>(position)].audio);
}

}  // namespace audio

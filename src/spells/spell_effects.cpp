// The visual effects of a cast and the message for refused casts.
#include <string>
#include <vector>

#include "game/device_util.h"
#include "platform/clock.h"
#include "platform/scene.h"
#include "platform/widgets/label.h"
#include "spells/spell_logic.h"

namespace spells {

// The spell's name must begin with the record's name, not the reverse: a record "Blast" matches a
// spell "Blast Wave", but a record "Blast Wave" does not match "Blast". The pointers lead into
// spellSFX, so they hold only until that vector changes.
std::vector<const SpellInfo*> SpellLogic::GetSpellSFXWithName(const std::string& spellName) const {
  std::vector<const SpellInfo*> records;
  for (const SpellInfo& record : spellSFX) {
    if (spellName.starts_with(record.name)) records.push_back(&record);
  }
  return records;
}

void SpellLogic::SpellEffect(const std::string& spellName, platform::GameObject* location) {
  // The target may be destroyed while a delay runs. The handle then tests false in SpawnEffect,
  // where a raw pointer would dangle.
  const platform::Handle<platform::GameObject> origin(location);
  for (const SpellInfo* record : GetSpellSFXWithName(spellName)) {
    // The pointer becomes a position in spellSFX, so that the delayed call can check it against
    // the size at that time.
    const auto index = static_cast<std::size_t>(record - spellSFX.data());
    // The routine runs on this component, so `this` outlives it.
    StartRoutine(game::DeviceUtil::Timeout([this, index, origin] { SpawnEffect(index, origin); },
                                           record->delay));
  }
}

void SpellLogic::SpawnEffect(std::size_t record,
                             const platform::Handle<platform::GameObject>& location) {
  if (record >= spellSFX.size() || !location) return;
  const SpellInfo& info = spellSFX[record];
  if (!info.effect) return;
  // Read after the delay, so the effect appears where the target stands now, not where it stood
  // when the cast began.
  const platform::Vec3 at = location->Position();
  platform::GameObject& effect = scene().Instantiate(
      *info.effect, {at.x + info.locationOffset, at.y + info.heighOffset, at.z});
  // The frontend animates the effect over its lifetime, turned by the rotation.
  effect.look["rotation"] = info.rotation;
  effect.look["startTime"] = clock().GameTime();
  effect.look["duration"] = info.duration;
  scene().Destroy(effect, info.duration);
  // Handles of effects that have ended test false. Dropping them at each spawn keeps the list from
  // growing with every cast.
  std::erase_if(effects_, [](const platform::Handle<platform::GameObject>& e) { return !e; });
  effects_.emplace_back(&effect);
}

void SpellLogic::ClearEffects() {
  // The routines on this component are the delayed spawns of effects.
  StopAllRoutines();
  for (const platform::Handle<platform::GameObject>& effect : effects_) {
    if (effect) scene().Destroy(*effect);
  }
  effects_.clear();
}

void SpellLogic::ShowAlreadyCastingMessage() {
  ShowSpellMessage("Already casting");
}

void SpellLogic::ShowNeedsTarget() {
  ShowSpellMessage("Need target");
}

void SpellLogic::ShowSpellMessage(const std::string& text) {
  platform::GameObject* message = spellCastingNotification.Get();
  if (message == nullptr) return;
  message->SetActive(true);
  if (auto* label = message->GetComponentInChildren<platform::Label>()) label->text = text;
  // Invoke finds the operation by its name, so this string must match the one registered in Awake.
  Invoke("HideSpellMessage", kMessageSeconds);
}

void SpellLogic::HideSpellMessage() {
  if (platform::GameObject* message = spellCastingNotification.Get()) message->SetActive(false);
}

}  // namespace spells

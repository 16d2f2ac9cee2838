/*
 * Supplies what boss mechanics have in common. A mechanic reads its timing, hands StartRepeating
 * an operation from its own Start, and that operation uses Boss, PlaySound and ShowEffect as
 * needed. The position and template readers leave their target unchanged on a missing, null or
 * malformed value, so defaults survive.
 */
#include "combat/bosses/boss_mechanic.h"

#include <nlohmann/json.hpp>

#include "audio/character_audio.h"
#include "combat/character_data.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace combat {

void BossMechanic::ReadTiming(const nlohmann::json& fields) {
  platform::ReadField(fields, "timeBetween", timeBetween);
  platform::ReadField(fields, "firstTime", firstTime);
}

void BossMechanic::StartRepeating(const std::string& name, std::function<void()> operation) {
  // Registered first, because the repeat refers to the operation by this name.
  RegisterOperation(name, std::move(operation));
  InvokeRepeating(name, firstTime, timeBetween);
}

CharacterData* BossMechanic::Boss() const {
  auto* boss = gameObject().GetComponent<CharacterData>();
  if (boss == nullptr) {
    platform::Log::Write(gameObject().name() + " has a " + MechanicName() +
                         " but no character to work on");
  }
  return boss;
}

void BossMechanic::PlaySound() {
  if (auto* sounds = gameObject().GetComponent<audio::CharacterAudio>()) {
    sounds->PlayAudioWithName(MechanicName());
  }
}

std::vector<std::string> MechanicsOf(const platform::GameObject& object) {
  std::vector<std::string> names;
  for (const auto& component : object.components()) {
    // Components not derived from BossMechanic fail the cast and are skipped.
    if (const auto* mechanic = dynamic_cast<const BossMechanic*>(component.get())) {
      names.emplace_back(mechanic->MechanicName());
    }
  }
  return names;
}

void ShowEffect(platform::Scene& scene, const std::optional<platform::Template>& effect,
                platform::Vec3 at, platform::GameObject* parent) {
  if (!effect) return;
  platform::GameObject& shown = scene.Instantiate(*effect, at + effect->localPosition, parent);
  float duration = 1;
  // A duration that is absent or not a number leaves 1 second.
  if (auto it = shown.look.find("duration"); it != shown.look.end() && it->is_number()) {
    duration = it->get<float>();
  }
  // Written to the copy and not the template, so each showing has its own start time. The duration
  // is written back so that the look and the delay of Destroy agree even when the default is used.
  shown.look["startTime"] = scene.clock().GameTime();
  shown.look["duration"] = duration;
  scene.Destroy(shown, duration);
}

void ReadPositionField(const nlohmann::json& fields, const char* key, platform::Vec3& out) {
  auto it = fields.find(key);
  if (it == fields.end() || it->is_null()) return;
  if (!platform::ReadVec3(*it, out)) {
    platform::Log::Write(std::string("Field ") + key + " is not a position: " + it->dump());
  }
}

void ReadTemplateField(const nlohmann::json& fields, const char* key,
                       std::optional<platform::Template>& out) {
  auto it = fields.find(key);
  // Null counts as absent, so it does not clear a template that is already set.
  if (it == fields.end() || it->is_null()) return;
  std::string error;
  if (auto read = platform::Template::FromJson(*it, &error)) {
    out = std::move(*read);
  } else {
    platform::Log::Write(std::string("Field ") + key + " is not a template: " + error);
  }
}

}  // namespace combat

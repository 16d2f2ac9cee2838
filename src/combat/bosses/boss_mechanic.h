#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/template.h"
#include "platform/vec3.h"

namespace combat {

class CharacterData;

// What every boss mechanic shares: a named operation repeated on game time, first after
// `firstTime` seconds and then every `timeBetween` seconds, from the boss's start until
// its object is destroyed. It stops while the game is paused, like every scheduled call.
// A mechanic sits on the boss's own object, next to its CharacterData.
class BossMechanic : public platform::Component {
 public:
  // Seconds of game time between two runs of the mechanic, and before the first.
  float timeBetween = 5;
  float firstTime = 5;

  // The mechanic's class name: the name of its sound and what the headless player
  // prints for a boss that has it.
  virtual const char* MechanicName() const = 0;

 protected:
  // Template fields "timeBetween" and "firstTime".
  void ReadTiming(const nlohmann::json& fields);
  // Registers the operation under `name` and repeats it on the mechanic's timing.
  void StartRepeating(const std::string& name, std::function<void()> operation);
  // The boss: the character on the mechanic's object (logged when there is none).
  CharacterData* Boss() const;
  // The boss plays its sound named MechanicName(), when it has one.
  void PlaySound();
};

// The names of the mechanics on a boss, in the order of its components; empty for an
// ordinary enemy.
std::vector<std::string> MechanicsOf(const platform::GameObject& object);

// Shows a short effect (a template whose look the frontend animates): a copy at `at`
// plus the template's own position,
// under `parent` when one is given, that lives for the look's "duration" seconds of game
// time (1 when it sets none). An empty template shows nothing.
void ShowEffect(platform::Scene& scene, const std::optional<platform::Template>& effect,
                platform::Vec3 at, platform::GameObject* parent = nullptr);

// Reads fields[key] as a position ([x, y] or [x, y, z]); a value of another shape is
// logged and out is left.
void ReadPositionField(const nlohmann::json& fields, const char* key, platform::Vec3& out);

// Reads fields[key] as a template; a value of another shape is logged and out is left.
void ReadTemplateField(const nlohmann::json& fields, const char* key,
                       std::optional<platform::Template>& out);

}  // namespace combat

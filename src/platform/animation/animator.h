#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/component.h"

namespace platform {

// How long an animation state lasts and which state follows it.
struct AnimatorState {
  // Game seconds; 0 (or less) means the state lasts until another one is played.
  float duration = 0;
  // The state played once the duration is over; empty means the default state.
  std::string returnTo;
};

// An animation controller: the parameters the game sets (triggers, bools, floats) and
// the state being played, from which the frontend poses a character (current state,
// its normalized time, and bools such as "Walk" or "DieBack").
//
// The state model is data:
//   - states: state name → {duration, returnTo}. A timed state is left when its
//     duration of game time is over, for returnTo or the default state; the next state
//     starts at the moment the previous one ended, so timing does not drift with the
//     frame rate. Names missing from the table are untimed.
//   - triggerStates: trigger name → state. Setting such a trigger plays its state at
//     once (the trigger is consumed); other triggers stay set until ResetTrigger or
//     ConsumeTrigger, for the frontend or state logic to act on.
// Play(state) starts a state directly (again from its beginning if it is already
// playing). Everything runs on game time, so states stand still while the game is
// paused. Template fields:
//   {"defaultState": "Idle", "states": {"Jab": {"duration": 0.5, "returnTo": "Idle"}},
//    "triggerStates": {"Jab": "Jab"}}
class Animator : public Component {
 public:
  std::string defaultState = "Idle";
  std::map<std::string, AnimatorState> states;
  std::map<std::string, std::string> triggerStates;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetTrigger(const std::string& name) const;
  // Clears the trigger and returns whether it was set.
  bool ConsumeTrigger(const std::string& name);

  void SetBool(const std::string& name, bool value);
  // False for a bool never set.
  bool GetBool(const std::string& name) const;
  // Game seconds since the bool last changed its value (setting the value it already has
  // is no change), so a pose can play the fall that starts when "DieBack" turns true. A
  // bool never set counts from the start of game time.
  float TimeSinceBoolChanged(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  // 0 for a float never set.
  float GetFloat(const std::string& name) const;

  void Play(const std::string& state);
  const std::string& CurrentState() const;
  // Game time at which the current state started.
  double StateStartTime() const { return started_; }
  float TimeInState() const;
  // Progress through a timed state, 0 … 1; 0 for an untimed state.
  float NormalizedTime() const;
  // The table entry of a state, or null for an untimed state.
  const AnimatorState* FindState(const std::string& state) const;

  void Awake() override;
  void Update() override;
  void ReadFields(const nlohmann::json& fields);

 private:
  std::vector<std::string> triggers_;
  struct BoolValue {
    bool value = false;
    double changed = 0;
  };
  std::map<std::string, BoolValue> bools_;
  std::map<std::string, float> floats_;
  std::string current_;  // empty: the default state
  double started_ = 0;
};

}  // namespace platform

/*
 * Tracks the animation state of a character and the parameters set on it, all on game time. Play
 * records a state and its start; Update then moves on from timed states whose duration is over,
 * while the getters compute progress from the same start time on demand. An empty current state
 * stands for the default state throughout, so changing defaultState takes effect until something
 * is played.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/template.h"

namespace platform {
namespace {

// Game time sums frame deltas; a state that ends exactly on a frame must not miss it by
// a rounding error.
constexpr double kTimeEpsilon = 1e-6;
// Timed states followed per frame. A cycle of very short states would otherwise take
// ever longer to catch up with the clock; past this bound the state simply starts now.
constexpr int kMaxStepsPerFrame = 16;

}  // namespace

void Animator::SetTrigger(const std::string& name) {
  if (auto it = triggerStates.find(name); it != triggerStates.end()) {
    // Clears the name in case it was set before triggerStates listed it; a mapped trigger is never
    // left set here.
    ResetTrigger(name);
    Play(it->second);
    return;
  }
  // Added only when absent, so the list holds a name once.
  if (!GetTrigger(name)) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
  std::erase(triggers_, name);
}

bool Animator::GetTrigger(const std::string& name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

bool Animator::ConsumeTrigger(const std::string& name) {
  const bool wasSet = GetTrigger(name);
  ResetTrigger(name);
  return wasSet;
}

void Animator::SetBool(const std::string& name, bool value) {
  // A new entry starts as false with change time 0, so setting a fresh bool to false counts as no
  // change and TimeSinceBoolChanged still measures from 0.
  BoolValue& entry = bools_[name];
  if (entry.value == value) return;
  entry.value = value;
  entry.changed = clock().GameTime();
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second.value;
}

float Animator::TimeSinceBoolChanged(const std::string& name) const {
  auto it = bools_.find(name);
  const double changed = it == bools_.end() ? 0 : it->second.changed;
  return static_cast<float>(clock().GameTime() - changed);
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.f : it->second;
}

void Animator::Play(const std::string& state) {
  current_ = state;
  started_ = clock().GameTime();
}

const std::string& Animator::CurrentState() const {
  return current_.empty() ? defaultState : current_;
}

float Animator::TimeInState() const {
  return static_cast<float>(clock().GameTime() - started_);
}

float Animator::NormalizedTime() const {
  const AnimatorState* state = FindState(CurrentState());
  if (state == nullptr) return 0;
  // FindState returns only states with a positive duration, so the division has no zero case. The
  // clamp covers a state read after its end but before Update has left it. At 0.25 seconds into a
  // 0.5 second state this gives 0.5.
  return std::clamp(TimeInState() / state->duration, 0.f, 1.f);
}

const AnimatorState* Animator::FindState(const std::string& state) const {
  auto it = states.find(state);
  // Written as a negation so that a NaN duration also counts as untimed.
  if (it == states.end() || !(it->second.duration > 0)) return nullptr;
  return &it->second;
}

void Animator::Awake() {
  // A state played before Awake keeps its own start time.
  if (current_.empty()) started_ = clock().GameTime();
}

void Animator::Update() {
  const double now = clock().GameTime();
  // One frame may pass through several short states. A 0.5 second state started at 10.0 is left at
  // 10.6, and its successor starts at 10.5, already 0.1 in; if that one is timed too, the loop
  // checks it against the same clock.
  for (int step = 0; step < kMaxStepsPerFrame; ++step) {
    const AnimatorState* state = FindState(CurrentState());
    if (state == nullptr) return;
    const double end = started_ + state->duration;
    if (now + kTimeEpsilon < end) return;
    // A timed default state without returnTo follows itself, and so loops.
    current_ = state->returnTo.empty() ? defaultState : state->returnTo;
    started_ = end;
  }
  // Reached only when the step limit ran out; the remaining backlog is dropped.
  started_ = now;
}

void Animator::ReadFields(const nlohmann::json& fields) {
  ReadField(fields, "defaultState", defaultState);
  ReadField(fields, "triggerStates", triggerStates);
  // Entries are added to the table or replace those of the same name; the table is not emptied
  // first.
  ReadEntries(fields, "states", [this](const std::string& name, const nlohmann::json& entry) {
    if (!entry.is_object()) {
      Log::Write("Animator state " + name + " is not an object and was skipped.");
      return;
    }
    AnimatorState state;
    ReadField(entry, "duration", state.duration);
    ReadField(entry, "returnTo", state.returnTo);
    states[name] = state;
  });
}

}  // namespace platform

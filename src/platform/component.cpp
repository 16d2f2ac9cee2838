/*
 * Passes timing and routine calls on to the scene, with the component as their owner, so the scene
 * holds the state. The calls go through object_, which is null until the component is attached, so
 * a constructor cannot use them.
 */
#include "platform/component.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace platform {

Component::~Component() = default;

// An override that calls this also clears the flag.
void Component::Update() {
  updates_ = false;
}

Scene& Component::scene() const {
  return object_->scene();
}

const Clock& Component::clock() const {
  return object_->scene().clock();
}

void Component::RegisterOperation(const std::string& name, std::function<void()> operation) {
  scene().operations_[this][name] = std::move(operation);
}

void Component::Invoke(const std::string& name, float delaySeconds) {
  scene().Schedule(*this, name, delaySeconds, 0);
}

void Component::InvokeRepeating(const std::string& name, float firstSeconds, float periodSeconds) {
  // Zero is what Invoke passes for a call that does not repeat.
  if (periodSeconds <= 0) {
    Log::Write("InvokeRepeating of " + name + " needs a period above zero; nothing scheduled");
    return;
  }
  scene().Schedule(*this, name, firstSeconds, periodSeconds);
}

void Component::CancelInvoke(const std::string& name) {
  scene().Cancel(*this, &name);
}

void Component::CancelInvoke() {
  // Null takes the place of one name.
  scene().Cancel(*this, nullptr);
}

bool Component::IsInvoking(const std::string& name) const {
  return scene().Invoking(*this, name);
}

RoutineId Component::StartRoutine(Routine routine) {
  return scene().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  scene().Stop(*this, &id);
}

void Component::StopAllRoutines() {
  scene().Stop(*this, nullptr);
}

}  // namespace platform

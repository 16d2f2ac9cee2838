#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/handle.h"
#include "platform/routine.h"

namespace platform {

class Clock;
class GameObject;
class Scene;

using RoutineId = std::int64_t;

// Base of every behaviour attached to a scene object.
//
// Lifecycle: Awake when the component is added to an active object (or when its object
// is first activated; objects copied from a template are awoken once the whole copy is
// built); Start before its first Update; Update once per frame while its object is
// active and the component enabled; OnDestroy when its object is really destroyed.
// The frame order is written in scene.h. A component that does not override Update
// reaches this class's Update once, which tells the scene to stop calling it.
class Component : public Lifetime {
 public:
  Component() = default;
  virtual ~Component();

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update();
  virtual void OnDestroy() {}

  GameObject& gameObject() const { return *object_; }
  Scene& scene() const;
  const Clock& clock() const;
  int InstanceId() const { return instanceId_; }

  bool enabled = true;

  // Named operations, called later by name on game time (they wait while the time
  // scale is 0). An operation must be registered before it is invoked.
  void RegisterOperation(const std::string& name, std::function<void()> operation);
  void Invoke(const std::string& name, float delaySeconds);
  void InvokeRepeating(const std::string& name, float firstSeconds, float periodSeconds);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // Routines owned by this component; all end when it is destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* object_ = nullptr;
  int instanceId_ = 0;
  bool awoken_ = false;
  bool started_ = false;
  // Cleared by the base Update: the component has nothing to do each frame.
  bool updates_ = true;
};

}  // namespace platform

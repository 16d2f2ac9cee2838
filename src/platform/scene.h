#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/clock.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/routine.h"
#include "platform/vec3.h"

namespace platform {

class Runtime;
struct Template;

// A step that runs at the start of every frame, before any Update (physics).
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void Step(float deltaSeconds) = 0;
};

// A scene-wide service made on first use (the physics world). Extensions are destroyed
// with their scene, after all of its objects, so components still reach them in OnDestroy.
class SceneExtension {
 public:
  virtual ~SceneExtension() = default;
};

// The objects of one scene and the machinery that drives them.
//
// Frame order (Frame(), the same headless and windowed; the clock has already been
// advanced for the frame):
//   1. systems: the physics step and its trigger callbacks;
//   2. Start of every component that has not started yet, then Update of every
//      component, both in creation order, for active objects and enabled components
//      (components created during this phase wait for the next frame);
//   3. due scheduled calls by name, in order of due time, then of scheduling;
//   4. due routines (next frame, game seconds, real seconds, predicate), in start
//      order; every routine resumed in a frame sees the same clock values;
//   5. end-of-frame routines;
//   6. deferred destroys: objects destroyed during the frame, and delayed destroys
//      whose game time has come, are removed with their children; their routines and
//      scheduled calls end, and handles to them test empty from here on.
// Timed waits and scheduled calls always last at least until the next frame.
class Scene {
 public:
  explicit Scene(Runtime& runtime);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  Runtime& runtime() const { return *runtime_; }
  const Clock& clock() const;

  GameObject& CreateObject(std::string name, std::string tag = "Untagged",
                           GameObject* parent = nullptr);
  // Builds a new object (with children and components) from template data, at a world
  // position. Unknown component types are logged and skipped.
  GameObject& Instantiate(const Template& source, Vec3 position, GameObject* parent = nullptr);

  // Destroys at the end of the current frame, or after delaySeconds of game time.
  void Destroy(GameObject& object, float delaySeconds = 0);

  // Active objects with the tag, in creation order. Objects whose destroy is pending
  // are still found until the end of the frame removes them.
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
  GameObject* FindByName(const std::string& name) const;
  const std::vector<GameObject*>& Objects() const { return objectOrder_; }

  void AddSystem(SceneSystem* system) { systems_.push_back(system); }
  void RemoveSystem(SceneSystem* system);

  // The scene's extension of type T, made as T(scene) on first use.
  template <class T>
  T& Extension() {
    for (const auto& extension : extensions_) {
      if (auto* typed = dynamic_cast<T*>(extension.get())) return *typed;
    }
    extensions_.push_back(std::make_unique<T>(*this));
    return static_cast<T&>(*extensions_.back());
  }

  void Frame();
  // Starts the components that have not started yet, outside a frame (a scene just
  // switched to, before its first picture).
  void StartComponents();

  // The scene whose code is running: a scene during its frame or its build steps,
  // otherwise the runtime's active scene.
  static Scene* Current();
  static void SetActive(Scene* scene);
  class CurrentScope {
   public:
    explicit CurrentScope(Scene& scene);
    ~CurrentScope();
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

   private:
    Scene* previous_;
  };

 private:
  friend class Component;
  friend class GameObject;

  struct Invocation {
    Component* owner;
    std::string name;
    double due;
    double period;  // <= 0: once
  };
  struct RoutineEntry {
    RoutineId id;
    Component* owner;
    Routine::HandleType handle;
    bool running = false;
    bool stopped = false;
  };

  void RegisterComponent(Component& component);
  void LogFailure(const Component& component, const char* phase, const std::exception& e) const;
  void Schedule(Component& owner, const std::string& name, double delay, double period);
  void Cancel(const Component& owner, const std::string* name);
  bool Invoking(const Component& owner, const std::string& name) const;
  RoutineId Start(Component& owner, Routine routine);
  void Stop(const Component& owner, const RoutineId* id);
  void Resume(RoutineEntry& entry);
  bool Due(const RoutineEntry& entry, bool endOfFrame) const;
  void RunRoutines(bool endOfFrame);
  void SweepRoutines();
  void RunUpdates();
  // Start of every live component that has not started, among the first `count` of
  // unstarted_.
  void RunStarts(std::size_t count);
  // The tag index of an object: Tag after it is made or retagged, Untag before it goes
  // or is retagged.
  void Tag(GameObject& object);
  void Untag(const GameObject& object);
  // Enabled, awake, on an active object that is not being destroyed.
  static bool Live(const Component& c);
  void RunInvocations();
  void RunDestroys();
  void DestroyNow(GameObject& object);
  GameObject& Build(const Template& source, GameObject* parent);

  Runtime* runtime_;
  std::vector<SceneSystem*> systems_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> objectOrder_;
  std::vector<Component*> components_;
  // Components waiting for their Start, and those whose Update may do something (a
  // component leaves when it turns out to have no Update of its own), both in creation
  // order.
  std::vector<Component*> unstarted_;
  std::vector<Component*> updating_;
  // Changes whenever an object is activated or deactivated: the objects' remembered
  // ActiveInHierarchy answers hold while it stays.
  std::uint64_t activity_ = 1;
  // Components registered so far, and what RunStarts last looked at: the activity and
  // registrations then, and the components it left waiting on an active object (on
  // their enabled flag); startsCandidates_ only keeps its storage between frames.
  std::uint64_t registered_ = 0;
  std::uint64_t startsActivity_ = 0;
  std::uint64_t startsRegistered_ = 0;
  std::vector<Component*> startsWatched_;
  std::vector<Component*> startsCandidates_;
  // The objects of each tag, in creation order.
  std::unordered_map<std::string, std::vector<GameObject*>> tagged_;
  std::map<std::int64_t, Invocation> invocations_;
  std::int64_t nextInvocation_ = 0;
  std::map<Component*, std::map<std::string, std::function<void()>>> operations_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  RoutineId nextRoutine_ = 1;
  std::vector<GameObject*> pendingDestroy_;
  std::multimap<double, Handle<GameObject>> delayedDestroy_;
  // Last member, so destroyed first among them: systems_ is still there for an
  // extension that is also a system to remove itself.
  std::vector<std::unique_ptr<SceneExtension>> extensions_;
};

}  // namespace platform

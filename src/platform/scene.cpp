/*
 * Owns the objects of a scene and drives their components through the phases of a frame. Component
 * code run in one phase can create, stop or destroy things while the scene is walking its lists.
 * The phases therefore walk copies, snapshots or indices, stopping a routine only sets a flag, and
 * removal waits for SweepRoutines and RunDestroys. DestroyNow takes an object and its components
 * out of the lists that drive them. Exceptions from Start, Update, scheduled calls and OnDestroy
 * are logged, so one failing component does not end the frame for the others.
 */
#include "platform/scene.h"

#include <algorithm>
#include <typeinfo>

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/template.h"

namespace platform {
namespace {

// Clock values accumulate frame deltas; a wait for exactly N seconds must not miss its
// frame by a rounding error.
constexpr double kTimeEpsilon = 1e-6;

// Objects and components of all scenes share this counter, so a larger id means created later.
int NextInstanceId() {
  static int next = 0;
  return ++next;
}

Scene* currentScene = nullptr;
Scene* activeScene = nullptr;

}  // namespace

Scene::Scene(Runtime& runtime) : runtime_(&runtime) {}

Scene::~Scene() {
  // OnDestroy code run from here sees this scene as Current(), even if another one is already
  // active. Coroutine frames go before the objects, so destructors of their locals still find the
  // objects alive.
  CurrentScope scope(*this);
  for (auto& entry : routines_) {
    if (entry->handle) entry->handle.destroy();
  }
  routines_.clear();
  invocations_.clear();
  // Roots first collected, then destroyed: destroying a root frees its children.
  std::vector<GameObject*> roots;
  for (GameObject* object : objectOrder_) {
    if (object->parent() == nullptr) roots.push_back(object);
  }
  for (GameObject* root : roots) DestroyNow(*root);
}

const Clock& Scene::clock() const {
  return runtime_->clock();
}

Scene* Scene::Current() {
  return currentScene != nullptr ? currentScene : activeScene;
}

void Scene::SetActive(Scene* scene) {
  activeScene = scene;
}

Scene::CurrentScope::CurrentScope(Scene& scene) : previous_(currentScene) {
  currentScene = &scene;
}

Scene::CurrentScope::~CurrentScope() {
  currentScene = previous_;
}

GameObject& Scene::CreateObject(std::string name, std::string tag, GameObject* parent) {
  std::unique_ptr<GameObject> object(
      new GameObject(*this, std::move(name), std::move(tag), NextInstanceId()));
  GameObject& ref = *object;
  if (parent != nullptr) {
    ref.parent_ = parent;
    parent->children_.push_back(&ref);
  }
  objects_.push_back(std::move(object));
  objectOrder_.push_back(&ref);
  Tag(ref);
  return ref;
}

GameObject& Scene::Build(const Template& source, GameObject* parent) {
  GameObject& object = CreateObject(source.name, source.tag, parent);
  // Awake is held back until Instantiate has built the children and set the position.
  object.deferAwake_ = true;
  object.active_ = source.active;
  // active_ is written directly above, so the remembered ActiveInHierarchy answers must be made
  // stale here.
  ++activity_;
  object.localPosition_ = source.localPosition;
  object.look = source.look;
  for (const ComponentSpec& spec : source.components) {
    const ComponentRegistry::Factory* factory = ComponentRegistry::Find(spec.type);
    if (factory == nullptr) {
      Log::Write("Unknown component type " + spec.type + " in template " + source.name +
                 "; skipped");
      continue;
    }
    try {
      (*factory)(object, spec.fields);
    } catch (const std::exception& e) {
      Log::Write("Component " + spec.type + " of template " + source.name +
                 " could not be read: " + e.what());
    }
  }
  for (const Template& child : source.children) Build(child, &object);
  return object;
}

GameObject& Scene::Instantiate(const Template& source, Vec3 position, GameObject* parent) {
  GameObject& object = Build(source, parent);
  object.SetPosition(position);
  std::vector<GameObject*> built{&object};
  // Walks the tree by index because built grows inside the loop. The whole tree is cleared before
  // AwakeAll, so an Awake that reaches another object of the tree finds none still deferred.
  for (std::size_t i = 0; i < built.size(); ++i) {
    built[i]->deferAwake_ = false;
    for (GameObject* child : built[i]->children_) built.push_back(child);
  }
  object.AwakeAll();
  return object;
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
  if (delaySeconds > 0) {
    // Kept as a handle, since the object may be gone before its time comes; RunDestroys then skips
    // it.
    delayedDestroy_.emplace(clock().GameTime() + delaySeconds, Handle<GameObject>(&object));
    return;
  }
  // Repeated requests are ignored, so the object is queued once.
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  pendingDestroy_.push_back(&object);
}

void Scene::Tag(GameObject& object) {
  std::vector<GameObject*>& list = tagged_[object.tag_];
  // Instance ids grow with creation, so they keep the list in creation order.
  const auto at =
      std::upper_bound(list.begin(), list.end(), object.InstanceId(),
                       [](int id, const GameObject* o) { return id < o->InstanceId(); });
  // A new object has the largest id and lands at the end; a retagged one may go in the middle, as
  // id 5 does between 3 and 9.
  list.insert(at, &object);
}

void Scene::Untag(const GameObject& object) {
  auto it = tagged_.find(object.tag_);
  if (it == tagged_.end()) return;
  std::erase(it->second, &object);
  if (it->second.empty()) tagged_.erase(it);
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
  auto it = tagged_.find(tag);
  if (it == tagged_.end()) return nullptr;
  for (GameObject* object : it->second) {
    if (object->ActiveInHierarchy()) return object;
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> found;
  auto it = tagged_.find(tag);
  if (it == tagged_.end()) return found;
  for (GameObject* object : it->second) {
    if (object->ActiveInHierarchy()) found.push_back(object);
  }
  return found;
}

GameObject* Scene::FindByName(const std::string& name) const {
  for (GameObject* object : objectOrder_) {
    if (object->name_ == name && object->ActiveInHierarchy()) return object;
  }
  return nullptr;
}

void Scene::RemoveSystem(SceneSystem* system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void Scene::RegisterComponent(Component& component) {
  component.instanceId_ = NextInstanceId();
  components_.push_back(&component);
  unstarted_.push_back(&component);
  // Makes the next RunStarts scan the full unstarted_ list again.
  ++registered_;
  updating_.push_back(&component);
}

void Scene::LogFailure(const Component& component, const char* phase,
                       const std::exception& e) const {
  Log::Write(std::string(phase) + " of a component on " + component.gameObject().name() +
             " failed: " + e.what());
}

void Scene::Frame() {
  CurrentScope scope(*this);
  // Walks a copy because a Step may change systems_; a system added by a Step first runs in the
  // next frame.
  for (SceneSystem* system : std::vector<SceneSystem*>(systems_)) system->Step(clock().DeltaTime());
  RunUpdates();
  RunInvocations();
  // Two passes, so a routine that reaches an EndOfFrame wait in the first is resumed by the second
  // in the same frame. The sweep comes after both, because RunRoutines holds raw pointers to the
  // entries.
  RunRoutines(false);
  RunRoutines(true);
  SweepRoutines();
  RunDestroys();
}

bool Scene::Live(const Component& c) {
  return c.enabled && c.awoken_ && !c.gameObject().destroyPending() &&
         c.gameObject().ActiveInHierarchy();
}

void Scene::StartComponents() {
  CurrentScope scope(*this);
  RunStarts(unstarted_.size());
}

void Scene::RunStarts(std::size_t count) {
  // A component that waits because its object is inactive cannot start before an object
  // is activated or a component added; until then only those waiting on their own
  // enabled flag (which can change without the scene knowing) are looked at.
  if (startsActivity_ != activity_ || startsRegistered_ != registered_) {
    // Saved before any Start runs: a Start that activates an object or adds a component moves the
    // counters past these values, and the next call scans in full.
    startsActivity_ = activity_;
    startsRegistered_ = registered_;
    // A copy, since Start may add components and so reallocate unstarted_.
    startsCandidates_.assign(unstarted_.begin(), unstarted_.begin() + count);
  } else {
    startsCandidates_.swap(startsWatched_);
  }
  startsWatched_.clear();
  bool started = false;
  for (Component* candidate : startsCandidates_) {
    Component& c = *candidate;
    if (c.started_) continue;
    if (!Live(c)) {
      const GameObject& object = c.gameObject();
      if (!object.destroyPending() && object.ActiveInHierarchy()) startsWatched_.push_back(&c);
      continue;
    }
    // Set before the call, so a Start that throws is not tried again; the component still gets its
    // updates.
    c.started_ = true;
    started = true;
    try {
      c.Start();
    } catch (const std::exception& e) {
      LogFailure(c, "Start", e);
    }
  }
  startsCandidates_.clear();
  if (started) std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
}

void Scene::RunUpdates() {
  // Components made during this phase wait for the next frame, for Start and Update.
  const std::size_t updating = updating_.size();
  RunStarts(unstarted_.size());
  bool idle = false;
  // Uses indices up to the old size, because Update may add components and reallocate updating_.
  // Entries without an Update are removed only after the loop.
  for (std::size_t i = 0; i < updating; ++i) {
    Component& c = *updating_[i];
    if (!c.started_ || !Live(c)) continue;
    try {
      c.Update();
    } catch (const std::exception& e) {
      LogFailure(c, "Update", e);
    }
    idle = idle || !c.updates_;
  }
  if (idle) std::erase_if(updating_, [](const Component* c) { return !c->updates_; });
}

// ---- scheduled calls ----

void Scene::Schedule(Component& owner, const std::string& name, double delay, double period) {
  auto ops = operations_.find(&owner);
  if (ops == operations_.end() || ops->second.find(name) == ops->second.end()) {
    Log::Write("Trying to invoke " + name + ", which " + owner.gameObject().name() +
               " has not registered; nothing scheduled");
    return;
  }
  // The growing key settles the order of calls due at the same time. A negative delay counts as 0.
  invocations_[nextInvocation_++] =
      Invocation{&owner, name, clock().GameTime() + std::max(0.0, delay), period};
}

// A null name cancels all scheduled calls of the owner.
void Scene::Cancel(const Component& owner, const std::string* name) {
  std::erase_if(invocations_, [&](const auto& item) {
    return item.second.owner == &owner && (name == nullptr || item.second.name == *name);
  });
}

bool Scene::Invoking(const Component& owner, const std::string& name) const {
  return std::any_of(invocations_.begin(), invocations_.end(), [&](const auto& item) {
    return item.second.owner == &owner && item.second.name == name;
  });
}

void Scene::RunInvocations() {
  const double now = clock().GameTime() + kTimeEpsilon;
  // Collected before any call runs, since a call may schedule or cancel others. Sorted by due
  // time, then by key: calls due at 1.0 (key 4), 0.5 (key 7) and 1.0 (key 2) run in the order 7,
  // 2, 4.
  std::vector<std::pair<double, std::int64_t>> due;
  for (const auto& [seq, call] : invocations_) {
    if (call.due <= now) due.emplace_back(call.due, seq);
  }
  std::sort(due.begin(), due.end());
  for (const auto& [when, seq] : due) {
    auto it = invocations_.find(seq);
    if (it == invocations_.end()) continue;  // cancelled by an earlier call this frame
    Invocation call = it->second;
    // Moved on or erased before the call runs, so that a repeating call can cancel itself. The
    // next time counts from the last due time, not from now: a call due at 2.0 with period 0.5
    // that runs at 2.03 is next due at 2.5. It runs at most once per frame, even if several
    // periods have passed.
    if (call.period > 0) {
      it->second.due += call.period;
    } else {
      invocations_.erase(it);
    }
    auto ops = operations_.find(call.owner);
    if (ops == operations_.end()) continue;
    auto op = ops->second.find(call.name);
    if (op == ops->second.end()) continue;
    // A copy, so the function outlives a change the call makes to its own registration.
    std::function<void()> run = op->second;
    try {
      run();
    } catch (const std::exception& e) {
      LogFailure(*call.owner, call.name.c_str(), e);
    }
  }
}

// ---- routines ----

RoutineId Scene::Start(Component& owner, Routine routine) {
  // From here the entry is responsible for the coroutine frame, which is destroyed by
  // SweepRoutines, DestroyNow or the scene's destructor.
  Routine::HandleType handle = routine.Release();
  if (!handle) return 0;
  handle.promise().clock = &clock();
  auto entry = std::make_unique<RoutineEntry>(RoutineEntry{nextRoutine_++, &owner, handle});
  RoutineEntry& ref = *entry;
  // Listed before the first resume, so the routine can already be stopped while it runs. The entry
  // has its own allocation, so ref holds even if the routine starts others and routines_ grows.
  routines_.push_back(std::move(entry));
  Resume(ref);
  return ref.id;
}

void Scene::Stop(const Component& owner, const RoutineId* id) {
  for (auto& entry : routines_) {
    // Only marked, because a routine may stop itself and destroying a running coroutine is
    // undefined behaviour.
    if (entry->owner == &owner && (id == nullptr || entry->id == *id)) entry->stopped = true;
  }
}

void Scene::Resume(RoutineEntry& entry) {
  if (entry.stopped || !entry.handle || entry.handle.done()) return;
  entry.running = true;
  entry.handle.resume();
  entry.running = false;
}

bool Scene::Due(const RoutineEntry& entry, bool endOfFrame) const {
  // running is tested before done(), which may be asked only of a suspended coroutine.
  if (entry.stopped || entry.running || entry.handle.done()) return false;
  // Routines of an inactive object stay suspended, but the clock values they wait for do not move:
  // a wait that ran out meanwhile is due as soon as the object is active again.
  if (!entry.owner->gameObject().ActiveInHierarchy()) return false;
  const RoutineWait& wait = entry.handle.promise().wait;
  using Kind = RoutineWait::Kind;
  if (endOfFrame) return wait.kind == Kind::kEndOfFrame;
  switch (wait.kind) {
    case Kind::kNone:
    case Kind::kEndOfFrame:
      return false;
    case Kind::kNextFrame:
      return clock().FrameCount() > wait.frame;
    case Kind::kGameTime:
      // The frame test makes even a wait of 0 seconds last: requested in frame 10, it is due in
      // frame 11 at the earliest.
      return clock().FrameCount() > wait.frame && clock().GameTime() + kTimeEpsilon >= wait.until;
    case Kind::kRealTime:
      return clock().FrameCount() > wait.frame && clock().RealTime() + kTimeEpsilon >= wait.until;
    case Kind::kPredicate:
      // An empty predicate counts as met; calling it would throw std::bad_function_call.
      return !wait.ready || wait.ready();
  }
  return false;
}

void Scene::RunRoutines(bool endOfFrame) {
  // Only routines that exist when the phase begins are considered; a routine started or
  // re-suspended during the phase waits for its next turn.
  std::vector<RoutineEntry*> snapshot;
  snapshot.reserve(routines_.size());
  for (auto& entry : routines_) snapshot.push_back(entry.get());
  for (RoutineEntry* entry : snapshot) {
    bool due = false;
    try {
      due = Due(*entry, endOfFrame);
    } catch (const std::exception& e) {
      LogFailure(*entry->owner, "A routine's wait condition", e);
      // Without this, a condition that throws would be asked again in the next frame.
      entry->stopped = true;
    }
    if (due) Resume(*entry);
  }
}

void Scene::SweepRoutines() {
  std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& entry) {
    if (entry->running) return false;
    if (!entry->stopped && !entry->handle.done()) return false;
    entry->handle.destroy();
    return true;
  });
}

// ---- destroys ----

void Scene::RunDestroys() {
  const double now = clock().GameTime() + kTimeEpsilon;
  // Delayed destroys that are due join pendingDestroy_ first, so they are removed in this same
  // pass.
  while (!delayedDestroy_.empty() && delayedDestroy_.begin()->first <= now) {
    Handle<GameObject> target = delayedDestroy_.begin()->second;
    delayedDestroy_.erase(delayedDestroy_.begin());
    if (GameObject* object = target.Get()) Destroy(*object);
  }
  // OnDestroy may destroy more objects; they go in the same pass.
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(pendingDestroy_);
    // Handles are made for the whole batch before anything in it is destroyed. If a parent and its
    // child are both queued, the parent may take the child with it, and the child's handle then
    // gives null.
    std::vector<Handle<GameObject>> handles(batch.begin(), batch.end());
    for (Handle<GameObject>& handle : handles) {
      if (GameObject* object = handle.Get()) DestroyNow(*object);
    }
  }
}

void Scene::DestroyNow(GameObject& object) {
  // Children go first, from a copy, because each one takes itself out of object.children_ further
  // down.
  for (GameObject* child : std::vector<GameObject*>(object.children_)) DestroyNow(*child);
  for (auto& component : object.components_) {
    Component* c = component.get();
    try {
      if (c->awoken_) c->OnDestroy();
    } catch (const std::exception& e) {
      LogFailure(*c, "OnDestroy", e);
    }
    // A running entry cannot be destroyed yet. It keeps the stopped flag, on which Due and Resume
    // return before they touch the owner.
    for (auto& entry : routines_) {
      if (entry->owner == c) entry->stopped = true;
    }
    std::erase_if(routines_, [c](const std::unique_ptr<RoutineEntry>& entry) {
      if (entry->owner != c || entry->running) return false;
      entry->handle.destroy();
      return true;
    });
    Cancel(*c, nullptr);
    operations_.erase(c);
    std::erase(components_, c);
    std::erase(unstarted_, c);
    std::erase(updating_, c);
    std::erase(startsWatched_, c);
    c->EndLifetime();
  }
  if (object.parent_ != nullptr) {
    auto& siblings = object.parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
  }
  Untag(object);
  object.EndLifetime();
  objectOrder_.erase(std::remove(objectOrder_.begin(), objectOrder_.end(), &object),
                     objectOrder_.end());
  // Comes last, because it frees the object and the lines above still read it.
  std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) { return o.get() == &object; });
}

}  // namespace platform

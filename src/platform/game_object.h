#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/vec3.h"

namespace platform {

class Scene;

// A scene object: name, tag, active flag, position, parent and named children, and
// the components that give it behaviour. Created and destroyed only through its Scene.
class GameObject : public Lifetime {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  int InstanceId() const { return instanceId_; }
  Scene& scene() const { return *scene_; }

  // The object's own flag, and whether it and all its parents are active.
  bool activeSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Position relative to the parent, and in the world.
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 Position() const;
  void SetPosition(Vec3 p);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // The direct child with this name, or null.
  GameObject* Find(const std::string& childName) const;

  // What the frontend needs to draw this object (shape, palette, layer); the game
  // code does not read it.
  nlohmann::json look;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  // The first component that is a T, or null.
  template <class T>
  T* GetComponent() const {
    if (foundFor_ != components_.size()) {
      found_.clear();
      foundFor_ = components_.size();
    }
    for (const Found& f : found_) {
      if (f.type == &kTypeKey<T>) return static_cast<T*>(f.component);
    }
    T* result = nullptr;
    for (const auto& c : components_) {
      if ((result = dynamic_cast<T*>(c.get())) != nullptr) break;
    }
    found_.push_back({&kTypeKey<T>, result});
    return result;
  }

  template <class T>
  T* GetComponentInChildren() const {
    if (T* own = GetComponent<T>()) return own;
    for (GameObject* child : children_) {
      if (T* found = child->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class Scene;
  GameObject(Scene& scene, std::string name, std::string tag, int instanceId);
  void Attach(std::unique_ptr<Component> component);
  void AwakeAll();

  // One address per component type, to remember GetComponent answers by.
  template <class T>
  static constexpr char kTypeKey = 0;
  // GetComponent answers (null included), valid while the object has foundFor_
  // components: components are only ever added to an object, never taken away.
  struct Found {
    const char* type;
    void* component;
  };
  mutable std::vector<Found> found_;
  mutable std::size_t foundFor_ = 0;

  Scene* scene_;
  std::string name_;
  std::string tag_;
  int instanceId_;
  bool active_ = true;
  // ActiveInHierarchy() as last worked out, valid while the scene's activity_ is
  // activeFor_ (objects are never re-parented, so only SetActive changes it).
  mutable std::uint64_t activeFor_ = 0;
  mutable bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  bool deferAwake_ = false;
  Vec3 localPosition_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform

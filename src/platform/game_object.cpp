/*
 * Works out an object's world position and effective activity from its chain of parents, and
 * awakens its components. SetActive bumps the scene's activity_ counter, which outdates the
 * answers cached by ActiveInHierarchy. Attach and SetActive both lead to AwakeAll, so a component
 * added under an inactive parent waits until the whole chain is active.
 */
#include "platform/game_object.h"

#include <algorithm>

#include "platform/scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, std::string name, std::string tag, int instanceId)
    : scene_(&scene), name_(std::move(name)), tag_(std::move(tag)), instanceId_(instanceId) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  // Untag runs while the object still carries its old tag, Tag once it has the new one.
  scene_->Untag(*this);
  tag_ = std::move(tag);
  scene_->Tag(*this);
}

bool GameObject::ActiveInHierarchy() const {
  if (activeFor_ == scene_->activity_) return activeInHierarchy_;
  activeInHierarchy_ = active_ && (parent_ == nullptr || parent_->ActiveInHierarchy());
  activeFor_ = scene_->activity_;
  return activeInHierarchy_;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  // The bump must come before the check below, which would otherwise read the answer cached before
  // the change.
  ++scene_->activity_;
  if (active && ActiveInHierarchy()) AwakeAll();
}

Vec3 GameObject::Position() const {
  Vec3 p = localPosition_;
  for (const GameObject* o = parent_; o != nullptr; o = o->parent_) p = p + o->localPosition_;
  return p;
}

void GameObject::SetPosition(Vec3 p) {
  localPosition_ = parent_ != nullptr ? p - parent_->Position() : p;
}

GameObject* GameObject::Find(const std::string& childName) const {
  for (GameObject* child : children_) {
    if (child->name_ == childName) return child;
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  components_.push_back(std::move(component));
  scene_->RegisterComponent(c);
  if (!deferAwake_ && ActiveInHierarchy()) AwakeAll();
}

// Awakes every component of this object and its active children that has not been
// awoken yet. Awake may add components or objects; indices keep that safe.
void GameObject::AwakeAll() {
  if (deferAwake_ || !ActiveInHierarchy()) return;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.awoken_) continue;
    // Set before the call: Awake may add a component and so re-enter AwakeAll, which would
    // otherwise awaken this one twice. A component whose Awake throws is not tried again.
    c.awoken_ = true;
    try {
      c.Awake();
    } catch (const std::exception& e) {
      scene_->LogFailure(c, "Awake", e);
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->AwakeAll();
}

}  // namespace platform

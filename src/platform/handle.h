#pragma once

#include <memory>

namespace platform {

// Something whose death a weak handle can observe. Scene objects and components carry
// one token each; the token is released when the thing is really destroyed (at the end
// of the frame for a deferred destroy).
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  std::weak_ptr<const void> Watch() const { return token_; }
  bool Alive() const { return token_ != nullptr; }

 private:
  friend class Scene;
  void EndLifetime() { token_.reset(); }
  std::shared_ptr<const void> token_;
};

// A weak reference to a scene object or a component. It tests empty once its target
// has been destroyed, so caches can hold it safely across frames and scene reloads.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) {  // NOLINT: implicit on purpose, like assigning a pointer
    if (target != nullptr) {
      life_ = target->Watch();
      target_ = target;
    }
  }
  T* Get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  void Reset() { *this = Handle(); }

 private:
  std::weak_ptr<const void> life_;
  T* target_ = nullptr;
};

}  // namespace platform

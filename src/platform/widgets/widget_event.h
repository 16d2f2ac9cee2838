#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The callbacks a widget raises on one event (a click, a window shown or hidden), in
// the order they were added. Raising runs a copy of the list, so a callback may add
// or clear callbacks; one that throws is logged and the rest still run.
class WidgetEvent {
 public:
  explicit WidgetEvent(std::string name) : name_(std::move(name)) {}

  void Add(std::function<void()> callback) { callbacks_.push_back(std::move(callback)); }
  void Clear() { callbacks_.clear(); }
  std::size_t size() const { return callbacks_.size(); }
  void Raise() const;

 private:
  std::string name_;
  std::vector<std::function<void()>> callbacks_;
};

}  // namespace platform

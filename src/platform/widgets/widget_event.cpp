/*
 * Runs the callbacks with a try block around each call, so an exception ends only the callback
 * that threw it.
 */
#include "platform/widgets/widget_event.h"

#include <exception>

#include "platform/log.h"

namespace platform {

void WidgetEvent::Raise() const {
  const std::vector<std::function<void()>> callbacks = callbacks_;
  for (const auto& callback : callbacks) {
    // Calling an empty std::function would throw and be logged as a failure.
    if (!callback) continue;
    try {
      callback();
    } catch (const std::exception& e) {
      Log::Write("A callback of the " + name_ + " event failed: " + e.what());
    } catch (...) {
      Log::Write("A callback of the " + name_ + " event failed.");
    }
  }
}

}  // namespace platform

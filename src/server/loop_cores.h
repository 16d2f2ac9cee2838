#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace server {

// Whether each event-loop thread is bound to a core of its own. One loop waking another
// (handing it a new connection, or an upload's answer from the store) lets the
// scheduler move the woken thread onto the waker's core; two loops then share one core
// in turns of a few milliseconds for tens of milliseconds while another core idles, and
// their answers are the slowest ones. Bound loops cannot be moved together.
enum class LoopPinning {
  // Bound when the server may run on exactly as many cores as it has loops (given
  // cores of its own, by taskset or the service manager).
  kAuto,
  // Bound whenever there are at least as many cores as loops.
  kAlways,
  kNever,
};

std::optional<LoopPinning> ParseLoopPinning(std::string_view text);

// The core for each loop in turn, out of the cores the server may run on (in rising
// order); empty leaves the placement to the scheduler.
std::vector<int> LoopCores(const std::vector<int>& allowed, int loops, LoopPinning pinning);

// The cores the calling thread may run on, in rising order.
std::vector<int> AllowedCores();

// Binds the calling thread to one core; false when the system refuses.
bool BindThisThread(int core);

}  // namespace server

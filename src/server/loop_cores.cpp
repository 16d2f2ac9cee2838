/*
 * Turns the pinning choice and the cores the system allows into one core for each event loop, and
 * binds threads through the Linux affinity calls. An empty core list stands for no binding,
 * whether by choice, because the counts do not fit or because the affinity could not be read.
 */
#include "server/loop_cores.h"

#include <sched.h>

namespace server {

std::optional<LoopPinning> ParseLoopPinning(std::string_view text) {
  if (text == "auto") return LoopPinning::kAuto;
  if (text == "always") return LoopPinning::kAlways;
  if (text == "never") return LoopPinning::kNever;
  return std::nullopt;
}

std::vector<int> LoopCores(const std::vector<int>& allowed, int loops, LoopPinning pinning) {
  const std::size_t count = loops > 0 ? static_cast<std::size_t>(loops) : 0;
  // With cores 0 to 7 and four loops, kAlways gives 0, 1, 2, 3 and kAuto gives nothing; with
  // exactly four cores both bind.
  const bool bind = count > 0 && (pinning == LoopPinning::kAlways
                                      ? allowed.size() >= count
                                      : pinning == LoopPinning::kAuto && allowed.size() == count);
  if (!bind) return {};
  return {allowed.begin(), allowed.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::vector<int> AllowedCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  std::vector<int> cores;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return cores;
  for (int core = 0; core < CPU_SETSIZE; ++core)
    if (CPU_ISSET(core, &set)) cores.push_back(core);
  return cores;
}

bool BindThisThread(int core) {
  if (core < 0 || core >= CPU_SETSIZE) return false;
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(core, &set);
  return sched_setaffinity(0, sizeof set, &set) == 0;
}

}  // namespace server

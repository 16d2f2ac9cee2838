#include "app/headless_loop.h"

#include "app/frame_pacer.h"
#include "app/run_limits.h"

namespace app {

void RunHeadless(platform::Runtime& runtime, const Options& options) {
  if (options.fast) {
    while (!ShouldStop(runtime, options)) runtime.Frame(FramePacer::kFrameSeconds);
    return;
  }
  FramePacer pacer;
  while (!ShouldStop(runtime, options)) {
    runtime.Frame(pacer.Lap());
    pacer.SleepRest();
  }
}

}  // namespace app

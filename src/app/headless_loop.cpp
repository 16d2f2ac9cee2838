#include "app/headless_loop.h"

#include "app/frame_pacer.h"
#include "app/run_limits.h"
#include "frontend/screenshot.h"

namespace app {

void RunHeadless(platform::Runtime& runtime, const Options& options, const FrameHook& afterFrame) {
  FramePacer pacer;
  while (!ShouldStop(runtime, options)) {
    runtime.Frame(options.fast ? FramePacer::kFrameSeconds : pacer.Lap());
    if (afterFrame) afterFrame(runtime);
    frontend::TakeRequestedPictures(runtime.scene());
    if (!options.fast) pacer.SleepRest();
  }
}

}  // namespace app

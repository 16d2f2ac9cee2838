#include "app/headless_loop.h"

#include "app/frame_pacer.h"
#include "app/run_limits.h"
#include "frontend/screenshot.h"
#include "platform/web/web_request.h"

namespace app {
namespace {

// How often a wait for web requests looks whether the run should stop.
constexpr double kStopCheckSeconds = 0.05;

}  // namespace

void RunHeadless(platform::Runtime& runtime, const Options& options, const FrameHook& afterFrame) {
  FramePacer pacer;
  while (!ShouldStop(runtime, options)) {
    runtime.Frame(options.fast ? FramePacer::kFrameSeconds : pacer.Lap());
    if (afterFrame) afterFrame(runtime);
    frontend::TakeRequestedPictures(runtime.scene());
    if (!options.fast) {
      pacer.SleepRest();
      continue;
    }
    // On the virtual clock a web request answers within the frame that sent it: the
    // next frame waits for the requests in flight (each bounded by its time limits), so
    // a fast run's game time never depends on how quickly the network answers.
    while (!platform::WebRequest::WaitUntilIdle(kStopCheckSeconds) &&
           !ShouldStop(runtime, options)) {
    }
  }
}

}  // namespace app

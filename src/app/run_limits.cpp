#include "app/run_limits.h"

#include "app/interrupt.h"

namespace app {

bool ShouldStop(const platform::Runtime& runtime, const Options& options) {
  if (runtime.quitRequested() || Interrupted()) return true;
  const platform::Clock& clock = runtime.clock();
  // Game time is a sum of frame deltas, so allow for the rounding of that sum.
  if (options.seconds && clock.GameTime() >= *options.seconds - 1e-9) return true;
  return options.frames && clock.FrameCount() >= *options.frames;
}

}  // namespace app

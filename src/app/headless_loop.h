#pragma once

#include "app/options.h"
#include "app/run_limits.h"
#include "platform/runtime.h"

namespace app {

// Runs frames with no window until ShouldStop: with --fast on a virtual clock (1/60 s
// frames back to back), otherwise in real time at about 60 frames per second.
void RunHeadless(platform::Runtime& runtime, const Options& options,
                 const FrameHook& afterFrame = {});

}  // namespace app

#pragma once

#include "app/options.h"
#include "app/run_limits.h"
#include "frontend/window.h"
#include "platform/runtime.h"

namespace app {

// Runs real-time frames in the window, drawing each one, until the window is closed or
// ShouldStop. Frames are paced by vsync, or to about 60 per second by sleeping without
// it. With --frame-stats each drawn frame's cost is
// recorded (frame_stats.h).
void RunWindowed(platform::Runtime& runtime, const Options& options, frontend::Window& window,
                 const FrameHook& afterFrame = {});

}  // namespace app

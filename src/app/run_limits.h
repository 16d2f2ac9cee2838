#pragma once

#include <functional>

#include "app/options.h"
#include "platform/runtime.h"

namespace app {

// Whether a frame loop should stop before its next frame: the game asked to quit, an
// interrupt arrived, or the --seconds (game time) or --frames limit has been reached.
bool ShouldStop(const platform::Runtime& runtime, const Options& options);

// Called after every frame of a loop (the headless player watches the game through it);
// it ends the run with Runtime::Quit.
using FrameHook = std::function<void(platform::Runtime&)>;

}  // namespace app

#pragma once

#include <functional>
#include <memory>

#include "app/options.h"
#include "app/run_limits.h"
#include "frontend/audio_output.h"
#include "frontend/window.h"
#include "platform/runtime.h"

namespace app {

// The renderer the window uses: --renderer, else the stored setting, else accelerated.
frontend::RendererKind ChosenRenderer(const Options& options);

// Runs real-time frames in the window, drawing each one, until the window is closed or
// ShouldStop. Frames are paced by vsync, or to about 60 per second by sleeping without
// it (and while the window is minimised). Each drawn frame's cost is measured for the
// developer overlay, and with --frame-stats recorded in a file (frame_stats.h).
// The audio device is opened with `openAudio` once the first frame is on screen, since
// opening a device can take longer than everything before that picture; from then on
// the sound of each frame goes to it when there is one.
using AudioOpener = std::function<std::unique_ptr<frontend::AudioOutput>()>;
void RunWindowed(platform::Runtime& runtime, const Options& options, frontend::Window& window,
                 const FrameHook& afterFrame = {}, const AudioOpener& openAudio = {});

}  // namespace app
